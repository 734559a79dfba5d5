# Tolvane Football: `make run` opens the program on the sample league, `make test` runs
# every test. Both install the Debian packages they need first.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The program folder tolvane and tolvane-cli use when none is given (DefaultProgramFolder).
DATA_HOME := $(if $(filter /%,$(XDG_DATA_HOME)),$(XDG_DATA_HOME),$(HOME)/.local/share)
PROGRAM_DIR := $(DATA_HOME)/Tolvane Football
# Extra configure options, e.g. CMAKE_ARGS=-DUSE_CCACHE=OFF for a build without the cache.
CMAKE_ARGS ?=
# Where make install puts the programs (PREFIX/bin) and their files (PREFIX/share).
PREFIX ?= $(HOME)/.local

.PHONY: all bootstrap configure build run test install bench fuzz tsan clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

# The processor time of the commands a step ran (their user and system time), in whole
# seconds. times runs in the recipe's own shell: in a subshell it would count nothing.
CPU_TIMES = times >$(BUILD_DIR)/.cpu-times
CPU_SECONDS = awk 'NR == 2 { split($$1, u, /[ms]/); split($$2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' $(BUILD_DIR)/.cpu-times

build: configure
	@start=$$(date +%s); cmake --build $(BUILD_DIR) -j $(JOBS); rc=$$?; $(CPU_TIMES); \
	  echo "Build: $$(( $$(date +%s) - start )) s, $$($(CPU_SECONDS)) s of processor time"; exit $$rc

run: build
	@test -d "$(PROGRAM_DIR)/Sample League" || "$(CURDIR)/$(BUILD_DIR)/bin/tolvane-cli" sample-league
	cd "$(PROGRAM_DIR)" && "$(CURDIR)/$(BUILD_DIR)/bin/tolvane"

test: build
	@start=$$(date +%s); \
	  (cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)); rc=$$?; $(CPU_TIMES); \
	  echo "Tests: $$(( $$(date +%s) - start )) s, $$($(CPU_SECONDS)) s of processor time"; exit $$rc

install: build
	@cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# The file loaders under libFuzzer: FUZZ_RUNS executions per target, each started from
# its seeds; what the fuzzer finds stays in $(FUZZ_DIR)/corpus. A run of 10 seconds on one
# input is a hang. FUZZ_JOBS=N shares each target's executions among N processes at once
# (their logs in $(FUZZ_DIR)/logs), for the long runs; FUZZ_TARGETS="team box" runs some.
# The targets' scratch folders go to FUZZ_TMP, a memory file system where there is one.
# FUZZ_SANITIZERS=undefined FUZZ_TRACE_CMP=OFF (with another FUZZ_DIR) makes the faster
# build for long runs.
FUZZ_DIR ?= build-fuzz
FUZZ_RUNS ?= 10000000
FUZZ_JOBS ?= 1
FUZZ_SANITIZERS ?= address,undefined
FUZZ_TRACE_CMP ?= ON
# The head-to-head tests run once under the fuzz build's sanitizers before the fuzzing.
SANITIZED_TESTS ?= HeadToHead.BothProgramsPlayTheSameGameToItsEnd:HeadToHead.AHostileClient*:HeadToHead.Unreadable*
FUZZ_TMP ?= $(if $(wildcard /dev/shm/.),/dev/shm,/tmp)
FUZZ_TARGETS ?= schedule text_files team box journal league_files host_link client_link game_setup league_network
fuzz: build
	@CXX=clang++ cmake -S tests/fuzz -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DFUZZ_SANITIZERS=$(FUZZ_SANITIZERS) -DFUZZ_TRACE_CMP=$(FUZZ_TRACE_CMP) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS)
	@$(FUZZ_DIR)/sanitized_head_to_head --gtest_filter='$(SANITIZED_TESTS)'
	@for t in $(FUZZ_TARGETS); do \
	  $(BUILD_DIR)/tests/replay_fuzz_$$t --write-seeds $(FUZZ_DIR)/corpus/$$t || exit 1; \
	  echo "fuzz_$$t: $(FUZZ_RUNS) runs in $(FUZZ_JOBS) process(es)"; \
	  if [ $(FUZZ_JOBS) -gt 1 ]; then \
	    mkdir -p $(FUZZ_DIR)/logs/$$t && \
	    (cd $(FUZZ_DIR)/logs/$$t && rm -f fuzz-*.log && TMPDIR=$(FUZZ_TMP) ../../fuzz_$$t -jobs=$(FUZZ_JOBS) \
	      -workers=$(FUZZ_JOBS) -runs=$$(( ($(FUZZ_RUNS) + $(FUZZ_JOBS) - 1) / $(FUZZ_JOBS) )) -timeout=10 \
	      -print_final_stats=1 ../../corpus/$$t >jobs.log 2>&1) || { tail -n 40 $(FUZZ_DIR)/logs/$$t/fuzz-*.log; exit 1; }; \
	    cat $(FUZZ_DIR)/logs/$$t/fuzz-*.log | awk '/stat::number_of_executed_units/ { runs += $$2 } \
	      /stat::average_exec_per_sec/ { rate += $$2 } END { print runs " runs, " rate " a second in all" }'; \
	  else \
	    TMPDIR=$(FUZZ_TMP) $(FUZZ_DIR)/fuzz_$$t -runs=$(FUZZ_RUNS) -timeout=10 -print_final_stats=1 \
	      $(FUZZ_DIR)/corpus/$$t || exit 1; \
	  fi; \
	done

# tolvane-cli under ThreadSanitizer, in a build folder of its own ($(TSAN_DIR)), playing a
# season of the largest sample league with several games at once, and replaying seasons side
# by side; then the desktop program's client playing a whole head-to-head game against
# tolvane-cli's host (its game thread beside the window thread), and watching the host's
# decisions. It stops on the first data race. Of the shipped files it makes the stadium
# table alone, which tolvane-cli needs. Not part of make test: the build is long. The
# build's picture tool runs under it too, with what of Qt's own libraries is left
# unchecked there (scripts/tsan-qt.supp); the runs check everything. The desktop host's
# tests are not among them: there the hand-over of Qt's own event queue and image thread
# pool, which ThreadSanitizer does not see, reads as races.
TSAN_DIR ?= build-tsan
TSAN_GUI_TESTS ?= theDesktopClientPlaysTheCommandLineHostToTheEnd theDesktopClientWatchesTheHostsDecisions
tsan: bootstrap
	@cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
	  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread $(CMAKE_ARGS) >/dev/null
	@TSAN_OPTIONS="suppressions=$(CURDIR)/scripts/tsan-qt.supp $${TSAN_OPTIONS:-}" \
	  cmake --build $(TSAN_DIR) -j $(JOBS) --target tolvane-cli share/tolvane/FBPARKS gui_tests
	@scripts/tsan-season $(TSAN_DIR)/bin/tolvane-cli
	@scripts/tsan-head-to-head $(TSAN_DIR)/tests/gui_tests $(TSAN_GUI_TESTS)

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(TSAN_DIR)
