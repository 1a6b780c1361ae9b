# The two commands: `make run` builds and starts the game, `make test` builds
# and passes the tests. Both install what the machine is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test deps release dev bench fuzz format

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

test: dev
	ctest --preset dev -j $(JOBS)

bench: release
	./build/release/bench/crossword_bench $(ARGS)

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	mkdir -p fuzz-corpus/save_files
	./build/fuzz/fuzz/fuzz_save_files -max_total_time=$${SECONDS_TO_FUZZ:-60} fuzz-corpus/save_files fuzz/seeds

format:
	find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
