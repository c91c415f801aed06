#pragma once
// What a rewarded video was asked for: the payload a request carries to whoever listens for its
// outcome (analytics names the occasion from it).
#include <any>
#include <utility>

namespace Vesk::Quillo {

class RewardData {
public:
    virtual ~RewardData() = default;
    const std::any& Data() const { return _data; }

protected:
    explicit RewardData(std::any data) : _data(std::move(data)) {}

private:
    std::any _data;
};

} // namespace Vesk::Quillo
