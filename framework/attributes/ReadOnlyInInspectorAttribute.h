#pragma once
// Authoring hint: the field is shown in the editor but not editable. The game never reads it.
namespace Vesk::Attributes {

struct ReadOnlyInInspectorAttribute {};

} // namespace Vesk::Attributes
