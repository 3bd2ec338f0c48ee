#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string_view>

/// Touches, the mouse and the keys, as they stand in this frame. Events wait in a queue, from the window or injected by
/// tests and the automatic player, until `BeginFrame` turns them into the frame's state. Positions are in pixels of the
/// game's screen, origin bottom left. Touches and the mouse are separate: a touch does not move the mouse.
namespace velmora::Input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// Escape is also the phone's back key.
enum class Key { Escape, Menu, Left, Right, Up, Down, Return, Backspace, Delete, Home, End, Tab, Space };

inline constexpr int mouseButtonCount = 3;

/// In the order in which the fingers went down.
int TouchCount();
Touch GetTouch(int index);

Vec2 MousePosition();
/// 0 is the left button, 1 the right one, 2 the middle one.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
/// Positive away from the player.
float WheelDelta();

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// Text typed in this frame, in UTF-8.
std::string_view TextInput();

/// With it off, only the first finger counts, until every finger is up.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// Switching input off cancels what is under way and drops new events until it is on again.
bool IsEnabled();
void SetEnabled(bool enabled);
/// Lets presses under way end, as when focus is lost: raises `onCancelAll`, and the frame's touches read as canceled.
void CancelAll();
/// Raised when input is switched off or focus is lost, so that presses under way can deliver their pointer-up.
extern Event<> onCancelAll;

void InjectPointerDown(int id, Vec2 position);
void InjectPointerMove(int id, Vec2 position);
void InjectPointerUp(int id, Vec2 position);
void InjectMouseMove(Vec2 position);
void InjectMouseButton(int button, bool down);
void InjectWheel(float delta);
void InjectKey(Key key, bool down);
void InjectText(std::string_view text);

/// Turns the queued events into this frame's state. Each pointer, button and key changes at most once a frame: moves
/// in a row merge into one, and whatever follows a press or a release waits for the next frame, so no press goes
/// unseen. Called by the engine at the start of each frame.
void BeginFrame();

/// Forgets all state and queued events. For the engine's start and end.
void Reset();

} // namespace velmora::Input
