#pragma once
#include "base/decimal.h"
#include "db/recordset.h"
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace shell {
class Llamadas;
}

// What the customer window decides, apart from its widgets: how a stored customer is shown, the checks
// of "Grabar", the change-log sentences, the payment days and the calls it sends.
namespace frmCat_ClientesDataLogica {

// The record as the window shows it: texts as the boxes hold them, the codes the combos keep in their
// Tag beside the names they show, and the yes/no options (an unanswered question is No).
struct Cliente {
    QString nombre, direccion, telefono, fax, nit, nif, mail;
    QString idActividad, giro;
    QString vendedor, vendedorN;                  // code and name
    QString pagos, financiero, general, contacto;
    bool retenedor = false, perceptor = false, excento = false, distribuidor = false;
    bool juridico = false, bloqueado = false, roc = false, detDesc = false;
    QString limite, dias, gracia, maxd;           // as shown ("10,000.00")
    QString idSegmento, segmento, idCanal, canal;
    QString diaPago;                              // digits 1 (Monday) .. 6 (Saturday)
    QString fel;
    QString feIdTipoDocumento, feTipoDocumento, feNumeroDocumento, cardCode;
    // A new customer's principal address, typed in the window; the address text joins them.
    QString linea1, linea2;
};

// The caller kinds (the window's Tag): "" or "1" the customer list, "2" the order form's "+", "3" the
// quotation form's "+", "4" the customer information window (read-only).
bool CreditoVisible(const QString& tag);
bool SoloLectura(const QString& tag);

// xopGetClientesI 'B': the customer's columns as the window shows them (the limit as "##,##0.00").
Cliente Leer(const db::RecordSet& rs);

// The checks of "Grabar" in their order: nothing when the customer may be sent, else the message.
std::optional<QString> Revisar(const Cliente& c);

// The payment days as one text of the checked days' digits, in order ("135"); and back, a box checked
// when its digit occurs anywhere in the text.
QString DiasPago(const std::array<bool, 6>& marcados);
std::array<bool, 6> DiasMarcados(const QString& diaPago);

// A shown number as the record reads it: commas dropped, "" and what is no number are 0.
base::Decimal Numero(const QString& texto);
// A number without a thousands separator or trailing zeros: "10000", "12.5".
QString NumeroSimple(const base::Decimal& n);

// The change-log text of a save: one sentence per changed field, in the record's fixed order, each
// "<start>[<before>] a [<now>]" and a line feed; the block or unblock sentence last, without one. ""
// when nothing changed. `inicial` is what the window loaded; the blocked flag counts only while the
// credit tab is shown (a hidden tab sends the customer unblocked).
QString Cambios(const Cliente& inicial, const Cliente& actual, bool creditoVisible = true);

// xopSetClientesI 'A' (new) or 'B' (with the code), the record's parameters in their order; a new
// customer's address lines follow. `@Autoriza` is "1" while the credit tab is hidden.
db::Statement SentenciaGrabar(const Cliente& c, bool nuevo, const QString& codigo, bool creditoVisible,
                              const QString& usuario);
// xopSetClientesI 'D': the sentences of the save just stored.
db::Statement SentenciaBitacora(const QString& codigo, const QString& usuario, const QString& cambios);
db::Statement SentenciaCargar(const QString& codigo);
db::Statement SentenciaHistorial(const QString& codigo);

// A stored customer as the window opens it: the record, and who made and changed it ("N/A" for no
// user, "NA" for no date).
struct Cargado {
    Cliente cliente;
    ui::DatosAuditoria auditoria;
};
std::optional<Cargado> Cargar(shell::Llamadas& db, const QString& codigo);

// Whether the activity and its business line may be chosen (Parametros FelSVActividades = "S").
bool ActividadesFel(shell::Llamadas& db);

// "Grabar": the checks (a failed one shown as an error), then on one session the record and, when
// something changed since the window loaded it, the change log. A refusal is shown and the window
// keeps what the user typed; the log waits for a stored change. True when the record was stored and
// the log too.
bool Guardar(shell::Llamadas& db, const Cliente& inicial, const Cliente& c, bool nuevo, const QString& codigo, bool creditoVisible,
             const QString& usuario);

// A change of the customer's history: who, when (as the system writes it) and the sentences.
struct Cambio {
    QString usuario;
    QString fecha;
    QString cambios;
    // The sentences on one line, as the list shows them.
    QString enUnaLinea() const;
};
std::optional<std::vector<Cambio>> Historial(shell::Llamadas& db, const QString& codigo);

}  // namespace frmCat_ClientesDataLogica
