# The two commands: `make run` builds and starts the game, `make test` builds
# and passes the tests. Both install what the machine is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test deps release dev bench bench-window bench-runner fuzz format lint web serve-web bench-web test-web check-recipe bench-compose install package

deps:
	@bash scripts/install-deps.sh

release: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

dev: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

run: release
	./build/release/crossword $(ARGS)

# The desktop install (PREFIX=/usr/local by default; DESTDIR is honoured) and
# its .deb, written to build/release/package/.
PREFIX ?= /usr/local
install: release
	cmake --install build/release --prefix $(PREFIX)

package: release
	cd build/release && cpack -G DEB -B package

# Remakes all 90 puzzles from tools/catalogue_recipe.tsv and compares them with
# the shipped ones (tools/README.md).
check-recipe: release
	tools/compose_catalogue.sh --check

test: dev web node_modules/.package-lock.json
	ctest --preset dev -j $(JOBS)
	node --test --test-concurrency=1 tests/web/

# The web build: Debian's emscripten (some of its tools need NODE_PATH) into
# build/web/, served on localhost by serve-web (PORT=8080 by default).
WEB_BUILD := build/emscripten
PORT ?= 8080
export NODE_PATH ?= /usr/share/nodejs

web: deps node_modules/.package-lock.json
	emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(WEB_BUILD) -j $(JOBS) --target crossword_web_page

serve-web: web
	node web/serve.mjs build/web $(PORT)

# The browser tests alone, and the figures of the web build.
test-web: web node_modules/.package-lock.json
	node --test --test-concurrency=1 tests/web/

bench-web: web node_modules/.package-lock.json
	cmake --build $(WEB_BUILD) -j $(JOBS) --target crossword_minimal_page
	node tests/web/bench_web.mjs
	node tests/web/bench_start.mjs
	node tests/web/lighthouse.mjs

# The practice composer in WebAssembly: beside the npm package
# crossword-layout-generator in node, and in Chromium on the phone profile.
bench-compose: web node_modules/.package-lock.json
	cmake --build $(WEB_BUILD) -j $(JOBS) --target crossword_compose_bench
	node bench/web/compose_bench.mjs

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --no-audit --no-fund

bench: release
	./build/release/bench/crossword_bench $(ARGS)

# Every screen's frame in a real window against an empty SDL window's, and a
# key press's frame against a full one (bench/window_bench.cpp); under Xvfb
# where there is no display.
bench-window: release
	@if [ -n "$$DISPLAY" ]; then ./build/release/bench/window_bench; \
	else xvfb-run -a -s "-screen 0 1280x1024x24" ./build/release/bench/window_bench; fi

# All 90 puzzles solved through the scenario runner against 90 empty starts
# (bench/runner_solve.py), then one solved puzzle's instructions (callgrind).
bench-runner: release
	python3 bench/runner_solve.py build/release/crossword

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p fuzz-corpus/save_files
	./build/fuzz/fuzz/fuzz_save_files -max_total_time=$${SECONDS_TO_FUZZ:-60} fuzz-corpus/save_files fuzz/seeds

# clang-tidy over the game and the tools with the checks that .clang-tidy
# chooses (bugs, performance, the static analyser), on the release build's
# compile commands; any finding fails it.
lint: release
	run-clang-tidy -p build/release -j $(JOBS) -quiet '$(CURDIR)/(src|tools)/'

format:
	find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
