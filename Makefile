# make        builds slime-toy and slime-play
# make run    installs what is missing, builds, and starts the game
# make test   installs what is missing, builds, and runs every test; PRESET=sanitize runs them under the sanitizers
# make bench  prints the table of measurements
# make format rewrites the sources in the project's format
# make check-layers fails where the layers are broken in a way the build lets through (also a test)

PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find src tests tools bench -name '*.cpp' -o -name '*.hpp')

.NOTPARALLEL:
.PHONY: all run test bench format check-format check-layers packages

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) --target slime-toy slime-play

run: packages $(BUILD)/build.ninja
	cmake --build $(BUILD) --target slime-toy
	$(BUILD)/slime-toy

test: packages $(BUILD)/build.ninja
	cmake --build $(BUILD)
	ctest --preset $(PRESET) --parallel $(shell nproc)

bench: packages $(BUILD)/build.ninja
	cmake --build $(BUILD) --target slime-bench slime-play
	bench/table $(BUILD)

format:
	@clang-format -i $(SOURCES)

check-format:
	@printf '%s\n' $(SOURCES) | xargs -P $(shell nproc) -n 40 clang-format --dry-run --Werror

check-layers:
	@tools/check_layers

packages:
	@tools/install_packages

$(BUILD)/build.ninja:
	cmake --preset $(PRESET)
	ln -sf build/release/compile_commands.json .
