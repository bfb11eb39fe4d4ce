/*
 * Turns queued device events into per-frame key, mouse and touch state. The Inject methods only
 * append to pending_; BeginFrame clears the last frame's edges, then applies the queue in order
 * through Apply and ApplyTouch. An event that cannot be shown in this frame is refused and stays
 * queued for the next. Mouse and touch also feed each other: with MouseAsTouch, button 0 acts as a
 * finger, and the first real finger drives the mouse position and button 0.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace engine {

InputSystem& InputSystem::Instance() {
    return Engine::Instance().GetOrAddSystem<InputSystem>();
}

Touch Input::GetTouch(int index) {
    const auto& touches = InputSystem::Instance().Touches();
    // index is a place in the current list, not a finger id, and shifts as touches end. A bad one
    // yields a Canceled touch with FingerId -1.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("Input::GetTouch({}) with {} touches", index, touches.size());
        Touch none;
        none.FingerId = -1;
        none.Phase = TouchPhase::Canceled;
        return none;
    }
    return touches[static_cast<size_t>(index)];
}

void InputSystem::InjectKey(KeyCode key, bool down) {
    if (!InRange(key)) return;
    pending_.push_back({EventKind::Key, static_cast<int>(key), down, TouchPhase::Began, {}});
}

void InputSystem::InjectMousePosition(Vector2 p) {
    pending_.push_back({EventKind::MouseMove, 0, false, TouchPhase::Moved, p});
}

void InputSystem::InjectMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    // Carries no position: Apply uses the latest mousePosition_, so inject the move before the
    // button.
    pending_.push_back({EventKind::MouseButton, button, down, TouchPhase::Began, {}});
}

void InputSystem::InjectTouch(int fingerId, TouchPhase phase, Vector2 p) {
    // BeginFrame sets Stationary itself; if queued, it would be handled as a release in
    // ApplyTouch.
    if (phase == TouchPhase::Stationary) return;
    pending_.push_back({EventKind::Touch, fingerId, false, phase, p});
}

// Drops everything without up edges or Ended touches. A finger still down is then unknown, so its
// later moves and release are ignored.
void InputSystem::ReleaseAll() {
    pending_.clear();
    touches_.clear();
    mouseFingers_.clear();
    keysHeld_.reset();
    keysDown_.reset();
    keysUp_.reset();
    mouseHeld_.reset();
    mouseDown_.reset();
    mouseUp_.reset();
    primaryFinger_ = -1;
}

Touch* InputSystem::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.FingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::BeginFrame() {
    frameDelta_ = Engine::HasInstance() ? Engine::Instance().UnscaledDeltaTime() : 0.0f;
    keysDown_.reset();
    keysUp_.reset();
    mouseDown_.reset();
    mouseUp_.reset();
    // These were visible for their whole last frame. ApplyTouch accepts a new press of the same
    // finger only once they are gone.
    std::erase_if(touches_, [](const Touch& t) {
        return t.Phase == TouchPhase::Ended || t.Phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = Vector2::Zero();
        t.DeltaTime += frameDelta_;
    }

    // Events that would begin and end the same finger in one frame wait for the next, so no press is
    // ever invisible to the game; everything after a waiting event of the same source waits too.
    std::vector<Event> waiting;
    std::set<std::pair<int, int>> blocked;
    // Fingers and keys differ in the first number, so finger 3 and key 3 do not block each other.
    // Without MouseAsTouch, moves and button 0 share -1000 to stay in order; button 1 gets -1001.
    const auto sourceOf = [this](const Event& e) -> std::pair<int, int> {
        switch (e.Kind) {
        case EventKind::Touch:
            return {0, e.Code};
        case EventKind::MouseMove:
            return {0, MouseAsTouch ? MouseFingerId : -1000};
        case EventKind::MouseButton:
            return {0, MouseAsTouch && e.Code == 0 ? MouseFingerId : -1000 - e.Code};
        case EventKind::Key:
            return {1, e.Code};
        }
        return {2, 0};
    };
    for (const Event& e : pending_) {
        const auto source = sourceOf(e);
        // Finger 7 going down, up and down again in one frame is spread over three: the up is
        // refused right after Began and holds back the second down, which then waits until the
        // ended touch is removed.
        if (blocked.contains(source) || !Apply(e)) {
            blocked.insert(source);
            waiting.push_back(e);
        }
    }
    pending_ = std::move(waiting);
}

bool InputSystem::Apply(const Event& e) {
    switch (e.Kind) {
    case EventKind::Key: {
        const size_t i = static_cast<size_t>(e.Code);
        // Repeated downs of a held key set no new edge. Keys are never refused, so a tap within
        // one frame sets both edges.
        if (e.Down && !keysHeld_[i]) {
            keysHeld_[i] = true;
            keysDown_[i] = true;
        } else if (!e.Down && keysHeld_[i]) {
            keysHeld_[i] = false;
            keysUp_[i] = true;
        }
        return true;
    }
    case EventKind::MouseMove:
        if (MouseAsTouch && mouseFingers_.contains(MouseFingerId) &&
            !ApplyTouch(MouseFingerId, TouchPhase::Moved, e.Position, true))
            return false;
        mousePosition_ = e.Position;
        return true;
    case EventKind::MouseButton: {
        const size_t b = static_cast<size_t>(e.Code);
        if (e.Down == mouseHeld_[b]) return true;
        if (MouseAsTouch && e.Code == 0) {
            const bool touchHeld = mouseFingers_.contains(MouseFingerId);
            // The press may have made no touch, if another finger was down with MultiTouchEnabled
            // off; the release then skips the touch too.
            if (e.Down != touchHeld &&
                !ApplyTouch(MouseFingerId, e.Down ? TouchPhase::Began : TouchPhase::Ended, mousePosition_,
                            true))
                return false;
        }
        mouseHeld_[b] = e.Down;
        (e.Down ? mouseDown_ : mouseUp_)[b] = true;
        return true;
    }
    case EventKind::Touch:
        return ApplyTouch(e.Code, e.Phase, e.Position, false);
    }
    return true;
}

// True means the event is used up, even if ignored. False means retry next frame, so it must be
// returned before any state changes.
bool InputSystem::ApplyTouch(int fingerId, TouchPhase phase, Vector2 position, bool fromMouse) {
    Touch* t = FindTouch(fingerId);
    if (phase == TouchPhase::Began) {
        if (t && t->Phase != TouchPhase::Ended && t->Phase != TouchPhase::Canceled) {
            // A second down of a held finger: read it as a move.
            phase = TouchPhase::Moved;
        } else if (t) {
            return false; // it ended this frame; the new press starts next frame
        } else {
            if (!MultiTouchEnabled && !touches_.empty()) return true; // a second finger is ignored
            Touch fresh;
            fresh.FingerId = fingerId;
            fresh.Position = fresh.RawPosition = position;
            fresh.Phase = TouchPhase::Began;
            touches_.push_back(fresh);
            if (fromMouse) mouseFingers_.insert(fingerId);
            if (!fromMouse && primaryFinger_ < 0) {
                primaryFinger_ = fingerId;
                mousePosition_ = position;
                if (!mouseHeld_[0]) {
                    mouseHeld_[0] = true;
                    mouseDown_[0] = true;
                }
            }
            return true;
        }
    }
    if (!t) {
        return true; // a finger we never saw go down (or ignored): nothing to report
    }
    if (phase == TouchPhase::Moved) {
        if (t->Phase == TouchPhase::Ended || t->Phase == TouchPhase::Canceled) return false;
        // Moves in one frame add up: x going 10, 14, 19 gives 4 + 5 = 9. Position may change only
        // after the difference is taken.
        t->DeltaPosition += position - t->Position;
        t->Position = position;
        // Began stays Began, so a move in the same frame does not hide the press.
        if (t->Phase == TouchPhase::Stationary) t->Phase = TouchPhase::Moved;
    } else { // Ended or Canceled
        if (t->Phase == TouchPhase::Began || t->Phase == TouchPhase::Ended ||
            t->Phase == TouchPhase::Canceled)
            return false;
        t->DeltaPosition += position - t->Position;
        t->Position = position;
        t->Phase = phase;
        mouseFingers_.erase(fingerId);
    }
    if (fingerId == primaryFinger_ && !fromMouse) {
        mousePosition_ = position;
        if (phase != TouchPhase::Moved) {
            // Fingers already down do not take over; the next new press becomes primary.
            primaryFinger_ = -1;
            if (mouseHeld_[0]) {
                mouseHeld_[0] = false;
                mouseUp_[0] = true;
            }
        }
    }
    return true;
}

} // namespace engine
