#pragma once
#include "db/statement.h"
#include "ui/ventanadatos.h"

#include <QString>
#include <optional>

namespace shell {
class Llamadas;
}

// What the order-series edit window decides apart from its widgets.
namespace frmCat_SeriesPedidosDataLogica {

struct Valores {
    QString serie, descripcion, lineas, largo, formato, tipo, maxD;
    bool reservas = false;
    bool maxDEnabled = false;
};

struct Aviso {
    QString texto;
    QString control;
};

// The checks of "Grabar", in their order.
std::optional<Aviso> Revisar(const Valores& v);
// '06' for a new series, '05' for a change; amounts typed with thousands commas are read exactly and an
// empty "% Maximo Autorizado" sends 0.
db::Statement SentenciaGrabar(const Valores& v, bool nuevo, const QString& usuario);
// The formats of order documents (a plain read, by IdFormato).
db::Statement SentenciaFormatos();
// A number as the window shows it, "##,##0.00"; "" for Null.
QString Monto(const QString& numero);

// SFUnica "S": the description and the type stay as they are.
bool SerieUnica(shell::Llamadas& db);

// A stored series as the window shows it: amounts already as "##,##0.00", the names of its format and
// type (shown when the lists lack them), and whether its type may change (Modifica "N" locks it).
struct Registro {
    Valores v;
    QString dFormato, dTipo;
    bool modificaTipo = true;
    ui::DatosAuditoria auditoria;
};
// '05': `leida` false when the read failed; no record when the series is not there (its message shown).
struct Lectura {
    bool leida = false;
    std::optional<Registro> registro;
};
Lectura Leer(shell::Llamadas& db, const QString& serie);

// "Grabar": the checks, then the save. `aviso` is the refused entry; `grabado` the save went through.
struct Guardado {
    bool grabado = false;
    std::optional<Aviso> aviso;
};
Guardado Grabar(shell::Llamadas& db, const Valores& v, bool nuevo, const QString& usuario);

}  // namespace frmCat_SeriesPedidosDataLogica
