#pragma once

class QApplication;

namespace vorlane::bench {

// Windows need an application; the benchmark has none of its own, so one offscreen is made on
// first use and kept.
QApplication &benchApplication();

} // namespace vorlane::bench
