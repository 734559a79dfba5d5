# Tolvane Football: `make run` opens the program on the sample league, `make test` runs
# every test. Both install the Debian packages they need first.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
DATA_HOME ?= $(if $(XDG_DATA_HOME),$(XDG_DATA_HOME),$(HOME)/.local/share)
PROGRAM_DIR ?= $(DATA_HOME)/Tolvane Football
# Extra configure options, e.g. CMAKE_ARGS=-DUSE_CCACHE=OFF for a build without the cache.
CMAKE_ARGS ?=

.PHONY: all bootstrap configure build run test bench clean

all: build

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@start=$$(date +%s); cmake --build $(BUILD_DIR) -j $(JOBS); rc=$$?; \
	  echo "Build: $$(( $$(date +%s) - start )) s"; exit $$rc

run: build
	@mkdir -p "$(PROGRAM_DIR)"
	@test -f "$(PROGRAM_DIR)/FBPARKS" || cp $(BUILD_DIR)/program/FBPARKS "$(PROGRAM_DIR)/"
	@test -d "$(PROGRAM_DIR)/Sample League" || \
	  "$(CURDIR)/$(BUILD_DIR)/src/app/tolvane-cli" --program "$(PROGRAM_DIR)" sample-league
	cd "$(PROGRAM_DIR)" && "$(CURDIR)/$(BUILD_DIR)/src/app/tolvane"

test: build
	@start=$$(date +%s); \
	  (cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)); rc=$$?; \
	  echo "Tests: $$(( $$(date +%s) - start )) s"; exit $$rc

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR)
