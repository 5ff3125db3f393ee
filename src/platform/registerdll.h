#pragma once
#include <QString>

// Component libraries in the program's `librerias` folder register themselves through an entry
// `int DllRegisterServer(void)` (or `DllUnregisterServer`) answering 0 on success. The entry runs in a
// helper process, never in ours: a process that overruns its time can be ended safely, a thread cannot,
// and a crash inside the library stays in the helper.
namespace RegisterDLL {

// The component library start-up registers when its objects cannot be created.
inline constexpr char kLibreriaComponentes[] = "libmvcomponentes.so";
// The helper program beside the executable that loads a library and runs one entry.
inline constexpr char kRegistrador[] = "moravel-registrar";
inline constexpr int kLimiteMs = 10000;

// Runs the library's registration entry (unregistration when `desregistrar`). True only when the
// entry ran within `limiteMs` and answered 0; false at once for a missing file, and false when the
// library cannot be loaded, lacks the entry, fails, crashes or overruns (the helper is then ended).
bool RegistrarDLL(const QString& archivo, bool desregistrar, int limiteMs = kLimiteMs);

// Registers the component library from the program's `librerias` folder.
bool RegistrarLibreria();

}  // namespace RegisterDLL
