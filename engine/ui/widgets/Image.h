#pragma once
// A sprite (or, without one, a plain rectangle of its colour) stretched over the object's
// rectangle. Sliced images keep the sprite's borders unscaled, so one small rounded panel makes
// panels of any size. A fill shows only part of the image: a FillAmount share from one side
// (Horizontal, Vertical) or a pie swept round the centre (Radial360) from FillOrigin, clockwise
// or not. Filling a sliced image grows it from its origin, rounded ends included.
#include "engine/ui/core/Graphic.h"
#include "engine/ui/draw/UiMesh.h"

#include <memory>

namespace Engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    enum class FillOrigin { Left, Right, Bottom, Top };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    // Canvas units per sprite pixel for the unscaled borders of a sliced image.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float value) { _borderScale = value > 0 ? value : 1; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }

    // The sprite at one canvas unit per pixel.
    void SetNativeSize();
    LayoutSizes NaturalSize(RectTransform::Axis axis) const override;

    // The polygons drawn, in the object's own space, before any shine.
    std::vector<UiPolygon> BuildMesh() const;
    void Draw(UiPainter& painter) const override;

private:
    Rect DrawnRect() const;
    std::vector<UiPolygon> Cover(const Rect& local) const;
    std::vector<UiPolygon> ApplyFill(std::vector<UiPolygon> polygons, const Rect& local) const;

    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
};

} // namespace Engine
