#pragma once
// Sets (or, given nullptr, removes) an environment variable and puts the old value back at the end.
#include <cstdlib>
#include <optional>
#include <string>

class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentValue() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};
