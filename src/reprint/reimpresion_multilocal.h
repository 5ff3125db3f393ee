#pragma once
#include "print/report/report.h"

#include <QString>
#include <memory>

// What the multi-branch reprint routines add to the shared reprint helpers.
namespace reprint {

// 2 "ORIGINAL", 3 "COPIA #1", 4 "COPIA #2", 5 "COPIA #3", 6 "RI", as far as `hasta` reaches; any
// other code "RE IMPRESION".
QString TextoLeyenda(short leyenda, short hasta);

// Puts the instance's sections, controls, page, stamp and print tool back as the layout `diseno` was
// designed, keeping the instance (and its open preview).
void Restablecer(print::report::Report& instancia, print::report::Report& diseno);

// The layout's single instance, started from its own design: a preview still open from the last reprint
// stays open and shows the next invoice, with nothing the last one hid, emptied or stamped.
template <class T>
std::shared_ptr<T> InstanciaRestablecida()
{
    std::shared_ptr<T> r = print::report::Instance<T>();
    T diseno;
    Restablecer(*r, diseno);
    return r;
}

// The multi-branch layouts of the invoice query into the print service's registry: 247, 248 and 250
// with a FEL and a GFACE twin, the others alone.
void RegistrarMultilocal();

}  // namespace reprint
