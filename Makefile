# Two entry points for people: `make play` and `make test`. Both run the setup script first,
# so they work on a fresh Debian 12 machine.
BUILD_PLAY ?= build/play
BUILD_TEST ?= build/test
JOBS ?= $(shell nproc)

.PHONY: setup play build test bench clean

setup:
	@scripts/setup

build: setup
	@cmake -S . -B $(BUILD_PLAY) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLO_TESTS=OFF > /dev/null
	@cmake --build $(BUILD_PLAY) -j $(JOBS) --target quillo

play: build
	@$(BUILD_PLAY)/quillo $(ARGS)

test: setup
	@cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLO_SANITIZE=ON -DQUILLO_BENCH=OFF > /dev/null
	@cmake --build $(BUILD_TEST) -j $(JOBS)
	@cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLO_TESTS=OFF > /dev/null
	@cmake --build build/bench -j $(JOBS) --target quillo_bench
	@build/bench/quillo_bench

clean:
	rm -rf build
