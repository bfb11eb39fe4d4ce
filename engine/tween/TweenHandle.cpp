/*
 * Turns calls on an index and serial pair into changes of the tween record they name. Each call
 * looks the record up afresh and has no effect when the lookup fails, so no record pointer is kept
 * between calls. Plain settings are written straight into the record, while work that touches
 * target lists, nesting, playback or release goes through the manager, which keeps that state
 * consistent. Setters and builders return a copy of the handle whether or not they took effect, so
 * a chain on a dead tween simply runs through.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenName.h"

#include <algorithm>

namespace engine {

TweenRecord* TweenHandle::Record() const {
    // NextSerial skips 0, so a zero serial marks an empty handle and its index 0 is not taken for
    // the first record.
    if (serial_ == 0) return nullptr;
    // A lookup must not create the manager: without one there is no tween to find.
    TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->Resolve(index_, serial_) : nullptr;
}

bool TweenHandle::IsActive() const {
    return Record() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Record();
    return r && !r->Paused && !r->Completed;
}

float TweenHandle::Elapsed() const {
    const TweenRecord* r = Record();
    // Position counts from the start of the delay and is -1 for a nested tween not yet reached,
    // hence the floor at 0. With a delay of 1, position 3.5 gives 2.5.
    return r ? static_cast<float>(std::max(0.0, r->Position - r->Delay)) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* r = Record();
    if (!r) return 0.0f;
    // Three loops of 2 seconds give 6. An endless tween has Loops -1, fails the test and gives 2.
    return static_cast<float>(includeLoops && r->Loops > 1 ? r->Duration * r->Loops : r->Duration);
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* r = Record();
    if (!r || !r->StartupDone) return 0;
    // LastLoop is the zero-based loop being played, which equals the number finished before it.
    // Completion leaves it on the last loop, so one is added: the third of 3 loops reports 2 while
    // playing and 3 once completed.
    return static_cast<int>(r->Completed ? r->LastLoop + 1 : r->LastLoop);
}

TweenHandle TweenHandle::SetEase(Ease ease, EaseParams params) const {
    if (TweenRecord* r = Record()) {
        r->EaseType = ease;
        r->EaseShape = params;
        r->Curve = AnimationCurve{};
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    return SetEase(ease, EaseParams{overshootOrAmplitude, period});
}

TweenHandle TweenHandle::SetEase(const AnimationCurve& curve) const {
    if (TweenRecord* r = Record()) {
        r->EaseType = Ease::INTERNAL_Custom;
        r->Curve = curve;
    }
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (TweenRecord* r = Record()) {
        if (loops < -1) loops = -1;
        if (loops == 0) loops = 1;
        // The enclosing sequence needs a finite length, so an endless count is cut to one loop
        // here, as Insert does when the tween is added.
        if (loops < 0 && r->Parent != NoTweenIndex) {
            Log::Warning("An endless tween plays once inside a sequence");
            loops = 1;
        }
        r->Loops = loops;
        r->Loop = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (TweenRecord* r = Record()) r->Delay = TimeOrZero(seconds);
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool ignoreTimeScale) const {
    if (TweenRecord* r = Record()) r->Unscaled = ignoreTimeScale;
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    if (TweenRecord* r = Record()) {
        if (r->StartupDone)
            Log::Warning("SetRelative is ignored on a tween that has already played");
        else
            r->Relative = relative;
    }
    return *this;
}

TweenHandle TweenHandle::From(bool relative) const {
    if (TweenRecord* r = Record()) TweenManager::Instance().From(*r, relative);
    return *this;
}

TweenHandle TweenHandle::SetSnapping(bool snapping) const {
    if (TweenRecord* r = Record()) r->Snapping = snapping;
    return *this;
}

TweenHandle TweenHandle::SetId(std::string_view id) const {
    if (TweenRecord* r = Record()) {
        // IdKind decides which of the two fields a lookup compares.
        r->IdKind = TweenIdKind::String;
        r->StringId.assign(id);
        r->IntId = 0;
    }
    return *this;
}

TweenHandle TweenHandle::SetId(int id) const {
    if (TweenRecord* r = Record()) {
        r->IdKind = TweenIdKind::Int;
        r->IntId = id;
        r->StringId.clear();
    }
    return *this;
}

TweenHandle TweenHandle::SetId(std::string_view prefix, int number) const {
    // The name is a temporary that lives until the end of this statement; the string overload has
    // copied its characters into the record by then.
    return SetId(TweenName("{}{}", prefix, number).View());
}

TweenHandle TweenHandle::SetTarget(const Object* target) const {
    // The manager also links the record into the lists of the target and its owner, so the fields
    // must not be written from here.
    if (TweenRecord* r = Record()) TweenManager::Instance().SetTarget(*r, target);
    return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) SetCallback(*r, &TweenRecord::OnStart, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) SetCallback(*r, &TweenRecord::OnUpdate, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) SetCallback(*r, &TweenRecord::OnStepComplete, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) SetCallback(*r, &TweenRecord::OnComplete, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) SetCallback(*r, &TweenRecord::OnKill, std::move(callback));
    return *this;
}

void TweenHandle::Pause() const {
    if (TweenRecord* r = Record()) r->Paused = true;
}

void TweenHandle::Play() const {
    if (TweenRecord* r = Record()) r->Paused = false;
}

void TweenHandle::Restart(bool includeDelay) const {
    if (TweenRecord* r = Record()) TweenManager::Instance().Restart(*r, includeDelay);
}

void TweenHandle::Complete() const {
    if (TweenRecord* r = Record()) TweenManager::Instance().Complete(*r);
}

void TweenHandle::Kill(bool complete) const {
    if (TweenRecord* r = Record()) TweenManager::Instance().Kill(*r, complete);
}

TweenHandle TweenHandle::Append(TweenHandle tween) const {
    // Insert takes a bare index without a serial, so the nested handle is checked first; a stale
    // one could otherwise name a newer tween in the same slot.
    if (TweenRecord* r = Record())
        if (tween.Record()) TweenManager::Instance().Insert(*r, r->Duration, tween.index_);
    return *this;
}

TweenHandle TweenHandle::Join(TweenHandle tween) const {
    // After a 2 second tween is appended to an empty sequence, Duration is 2 but LastItemTime is
    // 0, so a joined tween starts beside it.
    if (TweenRecord* r = Record())
        if (tween.Record()) TweenManager::Instance().Insert(*r, r->LastItemTime, tween.index_);
    return *this;
}

TweenHandle TweenHandle::Insert(float time, TweenHandle tween) const {
    if (TweenRecord* r = Record())
        if (tween.Record()) TweenManager::Instance().Insert(*r, TimeOrZero(time), tween.index_);
    return *this;
}

TweenHandle TweenHandle::AppendInterval(float seconds) const {
    if (TweenRecord* r = Record()) {
        // LastItemTime stays as it is: a Join after the interval still starts with the last item,
        // while an Append starts after the gap.
        if (TweenManager::Instance().AcceptsItems(*r, "Intervals")) r->Duration += TimeOrZero(seconds);
    }
    return *this;
}

TweenHandle TweenHandle::PrependInterval(float seconds) const {
    if (TweenRecord* r = Record()) TweenManager::Instance().PrependInterval(*r, TimeOrZero(seconds));
    return *this;
}

TweenHandle TweenHandle::AppendCallback(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) TweenManager::Instance().InsertCallback(*r, r->Duration, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::PrependCallback(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) {
        // InsertCallback moves LastItemTime to 0. Putting it back lets a following Join start with
        // the item added before this callback.
        const double last = r->LastItemTime;
        TweenManager::Instance().InsertCallback(*r, 0, std::move(callback));
        r->LastItemTime = last;
    }
    return *this;
}

TweenHandle TweenHandle::InsertCallback(float time, std::function<void()> callback) const {
    if (TweenRecord* r = Record())
        TweenManager::Instance().InsertCallback(*r, TimeOrZero(time), std::move(callback));
    return *this;
}

} // namespace engine
