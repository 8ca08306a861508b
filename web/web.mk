# The lesson in the browser: the WebAssembly build into build-web/site/, the
# browser test in Debian's Chromium, and the page's benchmarks. Included by the
# top-level Makefile; every target runs from the project's top folder.
#
#   make web        build the page (installs Debian's emscripten when missing)
#   make web-test   build it and run the browser test (installs chromium and
#                   the test's npm packages when missing)
#   make web-bench  first frame, gzipped sizes, the demonstration's pace
#   make web-serve  serve build-web/site/ on http://127.0.0.1:8000/

WEB_BUILD ?= build-web
WEB_BUILD_TYPE ?= Release
WEB_NODE_PATH ?= /usr/share/nodejs
WEB_JOBS ?= $(shell nproc 2>/dev/null || echo 2)
WEB_PORT ?= 8000
# apt-get through sudo when not root.
WEB_APT = $(if $(filter 0,$(shell id -u)),,sudo) env DEBIAN_FRONTEND=noninteractive apt-get

.PHONY: web web-deps web-test web-test-deps web-bench web-serve web-clean

web-deps:
	@command -v em++ >/dev/null 2>&1 || { $(WEB_APT) update && $(WEB_APT) install -y emscripten; }
	@test -f /usr/share/consolefonts/cp866-8x16.psf.gz || $(WEB_APT) install -y console-data

web: web-deps
	NODE_PATH=$(WEB_NODE_PATH) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=$(WEB_BUILD_TYPE) \
	    -DMISHEN_WARNINGS_AS_ERRORS=ON -DMISHEN_WEB_NODE_PATH=$(WEB_NODE_PATH)
	cmake --build $(WEB_BUILD) -j$(WEB_JOBS)
	@echo "The page: $(WEB_BUILD)/site/ (a static folder; open index.html or make web-serve)."

web-test-deps:
	@command -v chromium >/dev/null 2>&1 || command -v chromium-browser >/dev/null 2>&1 || \
	    { $(WEB_APT) update && $(WEB_APT) install -y chromium; }
	@command -v npm >/dev/null 2>&1 || { $(WEB_APT) update && $(WEB_APT) install -y nodejs npm; }
	@test -d web/node_modules/playwright-core || (cd web && npm ci --no-audit --no-fund)

web-test: web web-test-deps
	cd web && node --test test/page.test.mjs

web-bench: web web-test-deps
	cmake --build $(WEB_BUILD) -j$(WEB_JOBS) --target mishen_pace
	cd web && node bench/measure.mjs

web-serve: web
	cd $(WEB_BUILD)/site && python3 -m http.server $(WEB_PORT) --bind 127.0.0.1

web-clean:
	rm -rf $(WEB_BUILD)
