// The count shared by the number and float texts: a wait, then a tween of the value from start to
// target under the owner's one tween id, the coin loop while it counts, and the owner's text label
// rewritten every frame while a run is live.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/sound/GameSoundManager.h"
#include "game/ui/widgets/TweenSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

template <typename T> class CountingTextCore {
public:
    using Formatter = std::function<std::string(T)>;
    using LabelLookup = std::function<engine::Text*()>;

    // className names the tween id; label gives the owner's text label at each write (may be none).
    CountingTextCore(engine::Component& owner, std::string_view className, Formatter format, LabelLookup label)
        : owner_(owner), className_(className), format_(std::move(format)), label_(std::move(label)) {}

    T Value() const { return value_; }
    engine::TweenName TweenId() const { return widget_tween::Id(owner_.GetInstanceID(), className_); }

    void Count(T startVal, T targetVal, float duration, float delay,
               std::function<void()> delayStartCallback, std::function<void()> endCallback, bool playSfx) {
        if (startVal == targetVal) {
            if (endCallback) endCallback();
            return;
        }
        Kill();
        SetValue(startVal);
        run_ = Run{targetVal, widget_tween::Seconds(duration, "Count duration", owner_.Name()),
                   std::move(delayStartCallback), std::move(endCallback), playSfx, false};
        const unsigned serial = ++serial_;
        // The wait keeps the id alive without moving the value, so the text shows the start meanwhile.
        engine::Tween::To(
            owner_, [this] { return value_; }, [this](T v) { value_ = v; }, startVal,
            widget_tween::Seconds(delay, "Count delay", owner_.Name()))
            .SetId(TweenId())
            .OnComplete([this, serial] { OnWaitDone(serial); });
    }

    // Ends any run without its own end steps (its end callback still runs, once), then shows value.
    void SetValue(T value) {
        Kill();
        value_ = value;
        WriteValue();
    }
    void SetText(std::string text) {
        Kill();
        if (engine::Text* label = label_()) label->SetText(std::move(text));
    }

    // The owner is going: its count stops with its coin loop, and no callback of it runs any more.
    void Drop() {
        engine::Tween::Kill(TweenId());
        if (run_ && run_->CoinPlaying)
            if (GameSoundManager* sound = Sound()) sound->StopSound(SoundType::CoinLoop);
        run_.reset();
        ++serial_;
    }

    // Each frame of a live run.
    void Refresh() const {
        if (run_) WriteValue();
    }

private:
    struct Run {
        T Target;
        float Duration;
        std::function<void()> DelayStart;
        std::function<void()> End;
        bool PlaySfx;
        bool CoinPlaying;
    };

    static GameSoundManager* Sound() {
        return GameSoundManager::IsValid() ? GameSoundManager::Instance() : nullptr;
    }

    // A run that is replaced or stopped stops its coin loop and still runs the callbacks it has not run
    // yet (the delay's, when cut short in its wait, then the end's), so the callers' chains (and the
    // balance they show) never hang on a count that was cut short.
    void Kill() {
        engine::Tween::Kill(TweenId());
        if (!run_) return;
        Run old = std::move(*run_);
        run_.reset();
        ++serial_;
        if (old.CoinPlaying)
            if (GameSoundManager* sound = Sound()) sound->StopSound(SoundType::CoinLoop);
        if (old.DelayStart) old.DelayStart();
        if (old.End) old.End();
    }

    void OnWaitDone(unsigned serial) {
        if (serial != serial_ || !run_) return;
        if (run_->DelayStart) {
            // Taken out first: the callback may replace this run, which must not run it again.
            auto delayStart = std::exchange(run_->DelayStart, nullptr);
            delayStart();
            if (serial != serial_ || !run_) return;
        }
        if (run_->PlaySfx)
            if (GameSoundManager* sound = Sound()) {
                sound->PlaySound(SoundType::CoinLoop, 0);
                run_->CoinPlaying = true;
            }
        engine::Tween::To(owner_, [this] { return value_; }, [this](T v) { value_ = v; }, run_->Target,
                          run_->Duration)
            .SetId(TweenId())
            .OnComplete([this, serial] { OnCountDone(serial); });
    }

    void OnCountDone(unsigned serial) {
        if (serial != serial_ || !run_) return;
        Run done = std::move(*run_);
        run_.reset();
        ++serial_;
        // The final text first, so a count that the end callback starts is not cut by it.
        value_ = done.Target;
        WriteValue();
        if (done.CoinPlaying)
            if (GameSoundManager* sound = Sound()) sound->StopSound(SoundType::CoinLoop);
        if (done.End) done.End();
    }

    void WriteValue() const {
        if (engine::Text* label = label_()) label->SetText(format_(value_));
    }

    engine::Component& owner_;
    std::string_view className_;
    Formatter format_;
    LabelLookup label_;
    T value_{};
    std::optional<Run> run_;
    unsigned serial_ = 0;
};
