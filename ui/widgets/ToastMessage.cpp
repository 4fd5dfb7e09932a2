#include "ui/widgets/ToastMessage.h"

#include "engine/widgets/UILabel.h"

namespace Tavix {

void ToastMessage::SetMessage(const std::string& message) {
    if (auto* l = lblMessage.get()) l->text(message);
}

void ToastMessage::Show(std::function<void()> ended) { onEnded = std::move(ended); }

void ToastMessage::Stop() { onEnded = nullptr; }

}  // namespace Tavix
