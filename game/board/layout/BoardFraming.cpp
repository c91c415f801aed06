/*
 * Turns a shape's rows and columns into a framed layout, a camera size and two grids. The framing
 * is kept in LayoutSettings, which is shared, so Initialize has to run before ApplyTo and
 * CreateLaidOutGrid. CreateBoardGrid works from the laid-out grid it is given instead.
 */
#include "game/board/layout/BoardFraming.h"

#include "engine/core/GameObject.h"
#include "framework/EnumExtension.h"
#include "framework/GridAttribute.h"
#include "game/board/layout/LayoutSettings.h"

#include <stdexcept>

namespace Vesk::Quillo {

namespace {

// Throws for a type without a GridAttribute, so callers can use the reference unchecked.
const GridAttribute& ShapeOf(GridType type) {
    const GridAttribute* shape = EnumExtension::GetCustomAttribute<GridAttribute>(type);
    if (!shape) throw std::invalid_argument("The grid type carries no shape.");
    return *shape;
}

} // namespace

void BoardFraming::Initialize(GridType type, int32_t previewRows, float aspect,
                              const Quillo::Padding& padding) {
    const GridAttribute& shape = ShapeOf(type);
    LayoutSettings::Initialize(shape.Row() + previewRows, shape.Column(), aspect, padding);
}

void BoardFraming::ApplyTo(Engine::Camera& camera) {
    const float size = LayoutSettings::OrthographicSize();
    camera.SetOrthographicSize(size);
    const Engine::GameObject& object = camera.GetGameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i)
        for (Engine::Camera* child : object.Child(i)->GetComponents<Engine::Camera>())
            child->SetOrthographicSize(size);
}

ModifiedGrid BoardFraming::CreateLaidOutGrid(GridType type) {
    const GridAttribute& shape = ShapeOf(type);
    // A grid of another width would wrap the mask's rows onto the wrong cells.
    if (LayoutSettings::Column() != shape.Column() || LayoutSettings::Row() < shape.Row())
        throw std::invalid_argument("The layout is framed for another board than this shape.");
    // Cells start at 0, so the rows below the mask stay unplayable.
    ModifiedGrid grid(LayoutSettings::Column(), LayoutSettings::Row(), 0, LayoutSettings::Origin(), 1, 1);
    grid.Initialize(type);
    return grid;
}

ModifiedGrid BoardFraming::CreateBoardGrid(const ModifiedGrid& laidOut, GridType type, int32_t previewRows) {
    // Removing rows at the bottom moves the centre up. With 7 + 2 rows of unit 1 around y = 0 the
    // top row is at 4; 7 rows around y = 1 also start at 4.
    const Engine::Vector2 origin(laidOut.Origin().x,
                                 laidOut.Origin().y +
                                     laidOut.VerticalUnit() * static_cast<float>(previewRows) * 0.5f);
    ModifiedGrid grid(laidOut.Column(), laidOut.Row() - previewRows, 1, origin, laidOut.HorizontalUnit(),
                      laidOut.VerticalUnit());
    grid.Initialize(type);
    return grid;
}

} // namespace Vesk::Quillo
