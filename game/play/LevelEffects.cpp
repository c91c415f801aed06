#include "game/play/LevelEffects.h"

namespace Vesk::Quillo {

// The board's effect managers are not in yet; until then a level plays without its passing
// effects.
struct LevelEffects::Managers {};

LevelEffects::LevelEffects() : _managers(std::make_unique<Managers>()) {}
LevelEffects::~LevelEffects() = default;

void LevelEffects::SetKinds(CollectType, ExplodeType) {}
void LevelEffects::Fly(Engine::Vector3, const Engine::Transform&, int32_t) {}
void LevelEffects::Pop(Engine::Vector3) {}
void LevelEffects::Explode(Engine::Vector3) {}
void LevelEffects::Clear() {}

} // namespace Vesk::Quillo
