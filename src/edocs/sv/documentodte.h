#pragma once
#include "edocs/fel/fila.h"
#include "edocs/sv/jsonsv.h"

#include <QList>
#include <QString>

// The El Salvador electronic tax document (DTE) of one committed document: its shape, fixed codes,
// item and total arithmetic and rounding. Every value comes from the rows the database answered.
namespace sv {

// "01" invoice, "03" tax-credit invoice, "04" delivery note, "05" credit note, "07" withholding receipt,
// "11" export invoice, "14" excluded-subject invoice.
bool TipoConocido(const QString& tipo);

struct DatosDTE {
    QString tipo;
    QString ambiente;           // FESVAmbiente
    fel::Fila encabezado;
    QList<fel::Fila> items;     // none for "07" and "14": their one item is the header row
};

// The document. Throws ErrorDTE for an unknown type, a missing column, a Null or a value that is not a
// number, before anything else happens.
Json ConstruirDTE(const DatosDTE& d);

// Rounded to 8 or to 2 decimals, halves to the even digit, on the exact value.
inline Decimal R8(const Decimal& x) { return x.redondeado(8, base::Redondeo::MitadPar); }
inline Decimal R2(const Decimal& x) { return x.redondeado(2, base::Redondeo::MitadPar); }

}  // namespace sv
