/*
 * Collects injected events in a queue and turns them into the input that one frame sees. The
 * `Inject` functions only queue, so nothing shows until `BeginFrame`, which clears what lasted one
 * frame and then applies the events that fit. Events sort into channels, and one that would hide
 * an earlier change on its channel waits for a later frame, so a quick tap still shows both its
 * press and its release. The getters read the one shared `state`.
 */
#include "engine/platform/Input.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora::Input {
namespace {

// `Key::Space` must stay the highest key: the arrays below are sized by it and indexed without a
// check.
constexpr int keyCount = static_cast<int>(Key::Space) + 1;

enum class Kind { PointerDown, PointerMove, PointerUp, MouseMove, MouseButton, Key, Wheel, Text };

// The order of the fields matters, since the `Inject` functions fill them by position. `id` is a
// finger, a mouse button or a key, depending on the kind.
struct Queued {
    Kind kind;
    int id = 0;
    Vec2 position;
    bool down = false;
    float wheel = 0.f;
    std::string text;
};

/// What one pointer, the mouse or one key has done so far in the frame that is being built.
enum class Channel { Untouched, Moved, Closed };

// `held` lasts across frames, while `down` and `up` mark changes within one frame. Mouse buttons
// use the same arrays as keys, so there must be no more buttons than keys.
struct Buttons {
    void BeginFrame() {
        down = {};
        up = {};
    }
    bool Set(int index, bool press) {
        const auto at = static_cast<size_t>(index);
        // A repeat of the present state, such as a held key's auto-repeat, makes no new press and
        // reports no change.
        if (held[at] == press)
            return false;
        held[at] = press;
        (press ? down : up)[at] = true;
        return true;
    }

    std::array<bool, keyCount> held{};
    std::array<bool, keyCount> down{};
    std::array<bool, keyCount> up{};
};

struct State {
    std::deque<Queued> queue;
    std::vector<Touch> touches;
    Vec2 mousePosition;
    Buttons mouse;
    Buttons keys;
    float wheel = 0.f;
    std::string text;
    bool enabled = true;
    bool multiTouch = true;
};

State state;

// Events that come while input is disabled are dropped, not kept for later.
void Enqueue(Queued event) {
    if (state.enabled)
        state.queue.push_back(std::move(event));
}

Touch* FindTouch(int id) {
    for (Touch& touch : state.touches)
        if (touch.fingerId == id)
            return &touch;
    return nullptr;
}

// Adds up over a frame: moves from x 10 to 12 and on to 15 leave a delta of 5.
void MoveTouch(Touch& touch, Vec2 position) {
    touch.delta += position - touch.position;
    touch.position = position;
}

bool MovePointer(int id, Vec2 position) {
    Touch* touch = FindTouch(id);
    if (!touch)
        return false;
    MoveTouch(*touch, position);
    touch->phase = TouchPhase::Moved;
    return true;
}

/// A second press of a finger that is down, as when its release was lost, moves it.
bool PressPointer(int id, Vec2 position) {
    if (FindTouch(id))
        return MovePointer(id, position);
    // A finger refused here has no touch, so its later moves and its release do nothing.
    if (!state.multiTouch && !state.touches.empty())
        return false;
    // The delta starts at zero, and the next move of this finger is measured from here.
    state.touches.push_back({id, position, {}, TouchPhase::Began});
    return true;
}

bool ReleasePointer(int id, Vec2 position) {
    Touch* touch = FindTouch(id);
    if (!touch)
        return false;
    MoveTouch(*touch, position);
    // The touch stays in the list so that this frame can see it end; the next `BeginFrame` removes
    // it.
    touch->phase = TouchPhase::Ended;
    return true;
}

/// How an event changes its channel. Pointers, the mouse and keys each have a channel of their own; wheel and text
/// never wait.
enum class Change { Move, Press, Release, Free };

Change ChangeOf(const Queued& event) {
    switch (event.kind) {
    case Kind::PointerMove:
    case Kind::MouseMove: return Change::Move;
    case Kind::PointerDown: return Change::Press;
    case Kind::PointerUp: return Change::Release;
    case Kind::MouseButton:
    case Kind::Key: return event.down ? Change::Press : Change::Release;
    case Kind::Wheel:
    case Kind::Text: return Change::Free;
    }
    return Change::Free;
}

// Finger ids use their own value as the channel. The mouse and keys start at 2^40 and 2^41, beyond
// the reach of a 32-bit id, so they cannot meet. Mouse moves and all buttons share one channel, so
// a left and a right press queued together take two frames.
int64_t ChannelOf(const Queued& event) {
    constexpr int64_t mouseChannel = int64_t{1} << 40;
    constexpr int64_t firstKeyChannel = int64_t{2} << 40;
    switch (event.kind) {
    case Kind::MouseMove:
    case Kind::MouseButton: return mouseChannel;
    case Kind::Key: return firstKeyChannel + event.id;
    default: return event.id;
    }
}

/// Tells whether the event changed anything: a move or a release of a finger that is not down does not.
bool Apply(const Queued& event) {
    switch (event.kind) {
    case Kind::PointerDown: return PressPointer(event.id, event.position);
    case Kind::PointerMove: return MovePointer(event.id, event.position);
    case Kind::PointerUp: return ReleasePointer(event.id, event.position);
    case Kind::MouseMove: state.mousePosition = event.position; return true;
    case Kind::MouseButton: return state.mouse.Set(event.id, event.down);
    case Kind::Key: return state.keys.Set(event.id, event.down);
    case Kind::Wheel: state.wheel += event.wheel; return true;
    case Kind::Text: state.text += event.text; return true;
    }
    return false;
}

/// Applies the event unless its channel has changed too much in this frame. Moves merge, and a press may follow them,
/// as a click follows the hover that aimed it; a release waits for a frame of its own, so that the last move is seen as
/// one. Once an event waits, so does everything after it on that channel, which keeps their order.
bool TryApply(const Queued& event, std::unordered_map<int64_t, Channel>& channels) {
    const Change change = ChangeOf(event);
    if (change == Change::Free) {
        Apply(event);
        return true;
    }
    // A channel met for the first time in this frame is created as `Untouched`, the enum's zero
    // value.
    Channel& channel = channels[ChannelOf(event)];
    // Take a mouse move, press and release queued together: the move leaves `Moved`, the press
    // still fits and leaves `Closed`, and the release waits. In the next frame the channel is
    // `Untouched` again and the release goes through.
    const bool fits = change == Change::Release ? channel == Channel::Untouched : channel != Channel::Closed;
    if (!fits) {
        // Closing matters when a release waits behind a move: the channel was only `Moved`, and a
        // later press would otherwise overtake the release.
        channel = Channel::Closed;
        return false;
    }
    // An event without effect leaves the channel as it was, so a repeated press of a held key does
    // not delay its release.
    if (Apply(event))
        channel = change == Change::Move ? Channel::Moved : Channel::Closed;
    return true;
}

// Touches that ended were seen for one frame and go now. The others become stationary until an
// event of the new frame moves them, so `Began` lasts one frame too.
void ForgetEndedTouches() {
    std::erase_if(state.touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
}

bool ValidButton(int button) {
    return button >= 0 && button < mouseButtonCount;
}

int IndexOf(Key key) {
    return static_cast<int>(key);
}

} // namespace

Event<> onCancelAll;

int TouchCount() {
    return static_cast<int>(state.touches.size());
}

Touch GetTouch(int index) {
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("there is no touch " + std::to_string(index));
    return state.touches[static_cast<size_t>(index)];
}

Vec2 MousePosition() {
    return state.mousePosition;
}

bool GetMouseButton(int button) {
    return ValidButton(button) && state.mouse.held[static_cast<size_t>(button)];
}

bool GetMouseButtonDown(int button) {
    return ValidButton(button) && state.mouse.down[static_cast<size_t>(button)];
}

bool GetMouseButtonUp(int button) {
    return ValidButton(button) && state.mouse.up[static_cast<size_t>(button)];
}

float WheelDelta() {
    return state.wheel;
}

bool GetKey(Key key) {
    return state.keys.held[static_cast<size_t>(IndexOf(key))];
}

bool GetKeyDown(Key key) {
    return state.keys.down[static_cast<size_t>(IndexOf(key))];
}

bool GetKeyUp(Key key) {
    return state.keys.up[static_cast<size_t>(IndexOf(key))];
}

std::string_view TextInput() {
    return state.text;
}

bool MultiTouchEnabled() {
    return state.multiTouch;
}

void SetMultiTouchEnabled(bool enabled) {
    state.multiTouch = enabled;
}

bool IsEnabled() {
    return state.enabled;
}

void SetEnabled(bool enabled) {
    // Cancels only on the change from enabled to disabled, so disabling twice does not raise the
    // event again.
    if (state.enabled && !enabled)
        CancelAll();
    state.enabled = enabled;
}

// Drops what is queued and lets go of everything held. Touches stay listed as canceled until the
// next `BeginFrame`, so that the game can see it. Buttons and keys are released without setting
// `up`, so a canceled press does not look like a finished click. Listeners are told last and find
// the state already changed.
void CancelAll() {
    state.queue.clear();
    for (Touch& touch : state.touches)
        touch.phase = TouchPhase::Canceled;
    state.mouse.held = {};
    state.keys.held = {};
    onCancelAll.Raise();
}

void InjectPointerDown(int id, Vec2 position) {
    Enqueue({Kind::PointerDown, id, position});
}

void InjectPointerMove(int id, Vec2 position) {
    Enqueue({Kind::PointerMove, id, position});
}

void InjectPointerUp(int id, Vec2 position) {
    Enqueue({Kind::PointerUp, id, position});
}

void InjectMouseMove(Vec2 position) {
    Enqueue({Kind::MouseMove, 0, position});
}

void InjectMouseButton(int button, bool down) {
    // An invalid button must stop here, since `Buttons::Set` does not check its index.
    if (ValidButton(button))
        Enqueue({Kind::MouseButton, button, {}, down});
}

void InjectWheel(float delta) {
    Enqueue({.kind = Kind::Wheel, .wheel = delta});
}

void InjectKey(Key key, bool down) {
    Enqueue({Kind::Key, IndexOf(key), {}, down});
}

void InjectText(std::string_view text) {
    Enqueue({.kind = Kind::Text, .text = std::string(text)});
}

void BeginFrame() {
    // Has to come before the queue is applied: afterwards it would turn this frame's new touches
    // stationary and remove those that just ended.
    ForgetEndedTouches();
    state.mouse.BeginFrame();
    state.keys.BeginFrame();
    state.wheel = 0.f;
    state.text.clear();
    // Made anew for each frame, which gives waiting events their next chance.
    std::unordered_map<int64_t, Channel> channels;
    std::deque<Queued> waiting;
    // Goes through the whole queue even after an event has to wait, so a busy key does not hold up
    // a finger. Waiting events keep their order and stand ahead of those injected later.
    for (Queued& event : state.queue)
        if (!TryApply(event, channels))
            waiting.push_back(std::move(event));
    state.queue = std::move(waiting);
}

void Reset() {
    // Also restores the enabled and multi-touch defaults. Unlike `CancelAll`, it does not tell the
    // listeners, and `onCancelAll` keeps them.
    state = State();
}

} // namespace velmora::Input
