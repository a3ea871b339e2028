#pragma once

namespace tl {

/// Keeps the GL and sound drivers' libraries loaded until the process ends. The next test starts
/// sooner, and the leak checker can still tell the drivers' lasting memory from ours, and pass it.
void PinDriverLibraries();

}  // namespace tl
