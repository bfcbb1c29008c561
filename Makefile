# Two entry points: `make run` and `make test`.  Both install the Debian
# packages that are missing (and only then refresh the package lists), then
# configure once and build incrementally.
SHELL := /bin/bash

PACKAGES := cmake make g++ pkgconf qt6-base-dev qt6-charts-dev libx11-dev \
            fonts-dejavu-core xvfb xauth xdotool locales
# Icon, desktop entry and metainfo checks, and the Debian package.
PACKAGES += qt6-svg-dev desktop-file-utils appstream dpkg-dev file
# The fuzz target: clang with libFuzzer and the sanitizers' runtimes.
PACKAGES += clang-14 libclang-rt-14-dev libfuzzer-14-dev
# The smoke tests find the program's controls through the accessibility bus.
PACKAGES += dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
# Student's t of the analysis (Boost.Math, headers only).
PACKAGES += libboost-dev
# The content hash's benchmark measures it next to XXH3.
PACKAGES += libxxhash-dev
# The checks of make test besides the tests: formatting and clang-tidy.
PACKAGES += clang-format clang-tidy
# Translations: lupdate and lrelease, and Qt's own translations.
PACKAGES += qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
# The smoke tests' desktops: GNOME's dark Adwaita style, GTK's font
# settings through Qt's GTK platform theme, and the window's pixels.
PACKAGES += adwaita-qt6 qt6-gtk-platformtheme python3-xlib
# The report tests read the PDF's text with pdftotext.
PACKAGES += poppler-utils
# The HTML report is looked at in a real browser, headless.
PACKAGES += chromium
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps format lint tidy-all check-all asan-test tsan-test bench package fuzz validate translations

run: build
	./build/app/kelvra

# The build itself fails on any compiler warning (KELVRA_WERROR in the
# preset). make test checks the formatting first, then runs clang-tidy on
# every source of the program while the tests run: much of the tests' time
# goes to waiting (for windows, X servers, whole programs), which the tidy
# run, niced, fills; one after the other they would add its minutes in full.
test: build format
	@echo "clang-tidy (every source of the program), beside the tests"
	@nice -n 10 $(TIDY) > build/clang-tidy.log 2>&1 & tidy=$$!; \
	ctest --preset default; tested=$$?; \
	if ! wait $$tidy; then grep -E 'warning:|error:' build/clang-tidy.log; tested=1; fi; \
	exit $$tested

SOURCES = $(shell find model responsefile analysis app ui tests bench -name '*.cpp' -o -name '*.h' -o -name '*.c')
format:
	@echo "clang-format --dry-run -Werror (every source)"
	@clang-format --dry-run -Werror $(SOURCES)
	@echo "no include by a relative path (it would pass around the rooms' include paths)"
	@! grep -n '#include *"[^"]*\.\./' $(SOURCES)

# clang-tidy on every source of the program, the windows' too; not the code
# moc generates in build/, nor the tests.
TIDY = run-clang-tidy -quiet -p build -j 2 '^$(CURDIR)/(model|responsefile|analysis|app|ui)/'
lint: build format
	@echo "clang-tidy (every source of the program)"
	@$(TIDY) > build/clang-tidy.log 2>&1 || \
	  { grep -E 'warning:|error:' build/clang-tidy.log; exit 1; }

# The same as lint's clang-tidy, under the name it has always had.
tidy-all: lint

# Everything make test does (clang-tidy on every source included), then the
# tests again under AddressSanitizer (with leak detection) and
# UndefinedBehaviorSanitizer, and under ThreadSanitizer.
check-all: test asan-test tsan-test

build: deps
	@[ -f build/CMakeCache.txt ] || cmake --preset default
	cmake --build --preset default

# The .ts files brought up to date with the sources (see
# tests/translations/current.sh); then translate what comes in unfinished.
translations: build
	tests/translations/current.sh --update /usr/lib/qt6/bin/lupdate \
	  build/translations/translatable.lst translations/kelvra_de.ts translations/kelvra_it.ts

asan-test: deps
	@[ -f build-asan/CMakeCache.txt ] || cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# The tests under ThreadSanitizer: the savers, the recovery copier, the
# resampling and the reading ahead run on threads of their own. What Qt does
# inside itself is not checked (it is not built with it): see tests/tsan.supp.
tsan-test: deps
	@[ -f build-tsan/CMakeCache.txt ] || cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan

# The analysis checked by simulation: intervals' coverage, decisions among
# equal cars and the listener check, 1,000 sessions per row (a few minutes).
validate: deps
	@[ -f build/CMakeCache.txt ] || cmake --preset default
	cmake --build --preset default --target validate_analysis
	./build/tests/validate_analysis

# A .deb in build/ that `apt install ./build/kelvra_*.deb` installs with its
# Qt libraries.
package: build
	cd build && cpack -G DEB

# The response file reader, the journal's replay and the origin record's
# reader under libFuzzer for FUZZ_SECONDS each (`make test` runs them for 30,
# 15 and 15 seconds); what they find lands in build/fuzz/*findings/.
FUZZ_SECONDS ?= 600
fuzz: build
	tests/fuzz/run.sh build/fuzz/fuzz_responsereader $(FUZZ_SECONDS) build/fuzz tests/fixtures
	tests/fuzz/run.sh build/fuzz/fuzz_recoveryjournal $(FUZZ_SECONDS) build/fuzz/journal \
	  tests/fuzz/journal-seeds
	tests/fuzz/run.sh build/fuzz/fuzz_origin $(FUZZ_SECONDS) build/fuzz/origin tests/fuzz/origin-seeds

# The benchmarks, each figure beside its baseline; the window benchmarks on a
# virtual X display (BENCH_PLATFORM=offscreen runs them without one).
bench: build
	bench/run.sh build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi
	@# The tests run the program under a decimal-comma locale.
	@if ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then \
	  echo "Generating the de_DE.UTF-8 locale"; \
	  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || \
	    echo 'de_DE.UTF-8 UTF-8' | $(SUDO) tee -a /etc/locale.gen >/dev/null; \
	  $(SUDO) locale-gen; \
	fi
