#pragma once
// The page a tab shows; the TabView switches it on (Active) while its tab is selected.
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <string>
#include <utility>

namespace Vesk::UI {

class TabViewContent : public UIBaseBehaviour {
public:
    const std::string& Header() const { return _header; }
    void SetHeader(std::string header) { _header = std::move(header); }

private:
    std::string _header;
};

} // namespace Vesk::UI
