#pragma once

namespace customers {

// The customer windows (the customer record, its addresses and contacts, channels, segments and
// transport firms) and the sales force's (sellers with their goals and rates, supervisors, portfolios)
// into the window registry; called once at start-up.
void Registrar();

}  // namespace customers
