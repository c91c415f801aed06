#pragma once
// What running a booster's effect answered: whether it started and is to be counted, and a payload
// (no effect gives one).
#include <any>

namespace Vesk::Quillo {

class IBoosterResponse {
public:
    virtual ~IBoosterResponse() = default;
    virtual bool IsExecuted() const = 0;
    virtual const std::any& Data() const = 0;
};

class BoosterResponse final : public IBoosterResponse {
public:
    BoosterResponse(bool isExecuted, std::any data = {}) : _isExecuted(isExecuted), _data(std::move(data)) {}
    bool IsExecuted() const override { return _isExecuted; }
    const std::any& Data() const override { return _data; }

private:
    bool _isExecuted;
    std::any _data;
};

} // namespace Vesk::Quillo
