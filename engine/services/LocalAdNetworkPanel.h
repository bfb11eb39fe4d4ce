// The local ad network's advertisement on screen: a full-screen placeholder over every other canvas,
// with a countdown to the reward (rewarded advertisements) and a close button once the network offers
// one. A press on the placeholder is a press on the advertisement. The network itself is pumped by the
// frame as an engine system; the panel only shows its state.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {

class Button;
class GameObject;
class LocalAdNetwork;
class Text;

class LocalAdNetworkPanel : public Component {
public:
    // Drawn above every other canvas.
    static constexpr int SortingOrder = 32000;

    // A new object (kept across scene loads) with the panel for `network`.
    static LocalAdNetworkPanel* Create(std::shared_ptr<LocalAdNetwork> network);

    explicit LocalAdNetworkPanel(std::shared_ptr<LocalAdNetwork> network);

    void Awake() override;
    void Update() override;

    LocalAdNetwork& Network() const { return *network_; }
    // The parts, for tests and screenshots.
    GameObject* View() const { return view_.Get(); }
    Button* CloseButton() const { return close_.Get(); }
    Text* Countdown() const { return countdown_.Get(); }

private:
    // Shows what the network's panel state says.
    void Refresh();

    std::shared_ptr<LocalAdNetwork> network_;
    Handle<GameObject> view_;
    Handle<Text> title_;
    Handle<Text> countdown_;
    Handle<Button> close_;
};

} // namespace engine
