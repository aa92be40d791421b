# Thin wrappers over CMake and CTest. Each target installs what is missing first: `make run` only
# what the game needs and builds only the game; `make test` adds the tests, the benchmarks and the
# developers' tools.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all bootstrap bootstrap-game build game run test bench monkey format clean

all: build

bootstrap:
	@tools/bootstrap all

bootstrap-game:
	@tools/bootstrap game

# A build folder made by `make run` has no tests; the first `make test` turns them on in it. One
# made with the tests keeps them, and `make run` then builds only the game in it.
game: bootstrap-game
	@test -f $(BUILD)/CMakeCache.txt || \
		cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DMESK_BUILD_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target mesk

build: bootstrap
	@grep -qx 'MESK_BUILD_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || \
		cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DMESK_BUILD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

run: game
	$(BUILD)/mesk/mesk

# Every test runs with a scratch HOME; the real one is checked to be as it was. Tests that were
# skipped are named after the run with their reason, which ctest itself keeps in its log only.
test: build
	@tools/home-unchanged snapshot $(BUILD)/home-before.txt
	tools/run-tests $(BUILD) $(JOBS)
	@tools/home-unchanged check $(BUILD)/home-before.txt

bench: build
	$(BUILD)/bench/mesk-bench

# A long storm of random events on the real windows; the seed it prints replays it exactly.
SEED ?= $(shell date +%s)
EVENTS ?= 20000
monkey: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
		MESK_MONKEY_SEED=$(SEED) MESK_MONKEY_EVENTS=$(EVENTS) \
		./mesk-window-tests --gtest_filter='MonkeyStorm.*'

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD)

# --- Hostile input: fuzzing and the sanitizer run ---------------------------------------------
# `make fuzz` builds the libFuzzer targets of tests/fuzz with clang and runs each for FUZZ_SECONDS;
# `make test-sanitize` builds everything with AddressSanitizer and UBSan in its own folder and runs
# the whole suite there.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
SANITIZE_BUILD ?= build-sanitize

.PHONY: fuzz test-sanitize

fuzz: bootstrap
	tools/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

test-sanitize: bootstrap
	tools/test-sanitize $(SANITIZE_BUILD)

# --- Installing and packaging --------------------------------------------------------------------
# make install [PREFIX=/usr/local] [DESTDIR=staging]: the FHS tree (games/, share/mesk/, the
# launcher entry, file type, thumbnailer, metadata, icons, manual pages). make package: a .deb in
# $(BUILD)/; make package-check: that .deb as lintian sees it, where any tag at all is a fault
# (those we accept are overridden in data/debian/lintian-overrides, each with its reason).
.PHONY: install package package-check
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

package: build
	cd $(BUILD) && cpack -G DEB

package-check: package
	lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
		$(BUILD)/mesk_$$(sed -n 's/^project(Mesk VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)_*.deb
