/*
 * Makes one random move a frame through the driver's hand. With the finger down, a frame lifts it
 * or drags it a little; with the finger up, it presses a button, presses any point or does
 * nothing. All draws come from the driver's generator, so adding, dropping or reordering one
 * changes what a seed replays.
 */
#include "playtest/RandomPlayer.h"

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "playtest/Driver.h"

#include <vector>

namespace velmora::playtest {
namespace {

std::vector<Vec2> ButtonPoints() {
    std::vector<Vec2> points;
    World::Stage().Walk(
        [&points](SceneObject& object) {
            if (object.Get<Button>())
                if (const std::optional<Vec2> point = Driver::PressPoint(object))
                    points.push_back(*point);
        },
        Inactive::Skip);
    return points;
}

} // namespace

float RandomPlayer::Chance(Driver& driver) const {
    return std::uniform_real_distribution<float>(0.f, 1.f)(driver.Chance());
}

Vec2 RandomPlayer::RandomPoint(Driver& driver) const {
    // Braces evaluate from left to right, so x always takes the first draw and y the second.
    return {Chance(driver) * static_cast<float>(Screen::Width()),
            Chance(driver) * static_cast<float>(Screen::Height())};
}

void RandomPlayer::Act(Driver& driver) {
    Hand& hand = driver.GetHand();
    if (hand.IsDown()) {
        if (Chance(driver) < liftChance) {
            hand.Up();
            return;
        }
        // A draw of 0.75 gives (1.5 - 1) * 30 = 15 pixels, and one below 0.5 moves the other way.
        const Vec2 step{(Chance(driver) * 2.f - 1.f) * dragStep, (Chance(driver) * 2.f - 1.f) * dragStep};
        const Vec2 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        hand.MoveTo(glm::clamp(hand.Position() + step, Vec2(0.f), size - 1.f));
        return;
    }
    if (Chance(driver) >= pressChance)
        return;
    const std::vector<Vec2> buttons = Chance(driver) < buttonShare ? ButtonPoints() : std::vector<Vec2>{};
    // This also covers a screen without a pressable button, and keeps `size() - 1` below from
    // wrapping round.
    if (buttons.empty()) {
        hand.Down(RandomPoint(driver));
        return;
    }
    const auto pick = std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(driver.Chance());
    hand.Down(buttons[pick]);
}

} // namespace velmora::playtest
