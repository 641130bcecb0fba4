# Set-up and the everyday commands; each builds what it needs first.
PREFIX ?= /usr/local
RUNDIR := build/run

.PHONY: all run test test-asan bench install clean

all:
	cmake --preset release
	cmake --build --preset release

# Runs the program on the shipped example in a scratch folder and shows its answer.
run: all
	rm -rf $(RUNDIR) && mkdir -p $(RUNDIR)
	cp examples/ropan.in $(RUNDIR)/
	cd $(RUNDIR) && ../release/job/ropan; echo "exit status $$?"
	@echo "ropan.out:"; cat -A $(RUNDIR)/ropan.out

# Builds and runs every test on the Release build.
test: all
	ctest --preset release

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	cmake --preset asan-ubsan
	cmake --build --preset asan-ubsan
	ctest --preset asan-ubsan

# Builds Release with the benchmarks, writes the inputs and prints the table of figures.
bench:
	python3 bench/run.py

install: all
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
