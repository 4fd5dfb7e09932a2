#pragma once

namespace Tavix {

// What the back key acts on: the scene object, or a panel.
class IBackButtonTarget {
public:
    virtual ~IBackButtonTarget() = default;
    virtual bool CanGoBack() = 0;
    virtual void GoBack() = 0;
};

}  // namespace Tavix
