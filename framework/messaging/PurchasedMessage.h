#pragma once
// Something was bought or granted (a product, remove-ads, a picture set, level-end rewards): screens
// that show counts or offers refresh. It carries nothing.
namespace Vesk::Quillo {

struct PurchasedMessage {};

} // namespace Vesk::Quillo
