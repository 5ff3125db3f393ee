#pragma once

namespace printing {

// The printing subsystem's services into the shell (the menu's pick-list preview) and its own layouts
// into the print service. Called once at start-up with every subsystem's Registrar().
void Registrar();

// The layouts this subsystem builds into the print service's registry: the invoicing form's
// pre-printed forms and FEL designs, the after-sale tickets and previews, the El Salvador documents,
// the after-sale print others hand over to, and the pick list. In place before the first print.
void RegistrarDisenos();

}  // namespace printing
