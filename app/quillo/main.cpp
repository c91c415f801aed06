#include "engine/core/Log.h"

int main() {
    Engine::Log::Info("Quillo");
    return 0;
}
