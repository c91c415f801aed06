#pragma once
// Sizes that a layout group or a content size fitter uses for this object instead of what its
// content (a text, an image, a group of its own) asks for. A negative value leaves it to the
// content. IgnoreLayout takes the object out of its parent's layout altogether.
#include "engine/core/Component.h"

namespace Engine {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    float MinWidth() const { return _minWidth; }
    float MinHeight() const { return _minHeight; }
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    float FlexibleWidth() const { return _flexibleWidth; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetMinWidth(float value) { _minWidth = value; }
    void SetMinHeight(float value) { _minHeight = value; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
};

} // namespace Engine
