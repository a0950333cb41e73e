# Developer entry points. `make test` is what CI runs.
BUILD ?= build
BENCH_BUILD ?= build-bench
# What a user runs: optimised, no sanitizers, no tests.
RUN_BUILD ?= build-run
JOBS ?= $(shell nproc)
# clang builds the instrumented tree in about half the time g++ takes.
COMPILER ?= clang++

.PHONY: all build test run gallery screens bench bench-check bench-scale fuzz cloud clean

all: build

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPYLO_SANITIZE=ON -DPYLO_TESTS=ON \
	  -DCMAKE_CXX_COMPILER=$(COMPILER)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

$(RUN_BUILD)/build.ninja:
	cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPYLO_SANITIZE=OFF -DPYLO_TESTS=OFF \
	  -DCMAKE_CXX_COMPILER=$(COMPILER)

run: $(RUN_BUILD)/build.ninja
	cmake --build $(RUN_BUILD) -j $(JOBS) --target pylo
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(RUN_BUILD)/host/pylo; \
	else xvfb-run -a $(RUN_BUILD)/host/pylo; fi

# The interface kit's gallery in both presets, drawn under Xvfb into docs/kit-gallery.png.
gallery: build
	scripts/kit-gallery $(BUILD) docs/kit-gallery.png

# Every screen built so far, drawn from the real program under Xvfb into docs/screens/. The
# optimised build by default; `make screens SCREENS_PYLO=build/host/pylo` takes the test build,
# `SCREENS="main"` draws only those screens.
SCREENS_PYLO ?= $(RUN_BUILD)/host/pylo
SCREENS ?=

screens:
	@if [ "$(SCREENS_PYLO)" = "$(RUN_BUILD)/host/pylo" ]; then \
	  $(MAKE) $(RUN_BUILD)/build.ninja && cmake --build $(RUN_BUILD) -j $(JOBS) --target pylo; fi
	scripts/screens $(SCREENS_PYLO) docs/screens $(SCREENS)

$(BENCH_BUILD)/build.ninja:
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPYLO_SANITIZE=OFF -DPYLO_TESTS=OFF -DPYLO_BENCH=ON \
	  -DCMAKE_CXX_COMPILER=$(COMPILER)

bench: $(BENCH_BUILD)/build.ninja
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Every benchmark compiled and linked, none run, so that none rots unseen; CI runs it after the
# tests. It builds in the test tree, whose libraries are already there: a second, optimised
# tree would compile everything again.
bench-check: build
	cmake -S . -B $(BUILD) -DPYLO_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks

# The real program's first scan of 100,000 hard-linked files and of 3,072 distinct ones against
# a bare TagLib loop, with its memory; run it on an idle machine.
bench-scale: $(BENCH_BUILD)/build.ninja $(RUN_BUILD)/build.ninja
	cmake --build $(RUN_BUILD) -j $(JOBS) --target pylo
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target taglib_loop
	scripts/bench-scale --pylo $(RUN_BUILD)/host/pylo --loop $(BENCH_BUILD)/bench/taglib_loop
	scripts/bench-scale --pylo $(RUN_BUILD)/host/pylo --loop $(BENCH_BUILD)/bench/taglib_loop --files 3072 --distinct

# The fuzz targets, built with clang and libFuzzer; run one with a corpus folder and seeds, e.g.
#   build-fuzz/fuzz_font_file -max_total_time=300 build-fuzz/corpus /usr/share/fonts
FUZZ_BUILD ?= build-fuzz

$(FUZZ_BUILD)/build.ninja:
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++

fuzz: $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# The signed-in features on one machine: the cloud's engines and stand-ins on 127.0.0.1, and a
# services file for two homes; it prints how to start a Pylo in each.
cloud:
	scripts/local-cloud

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
