#pragma once
#include "db/statement.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QDate>
#include <optional>

namespace ui {
class CajaFecha;
class Grilla;
}

// What the price change history decides apart from its widgets.
namespace frmCon_HistoricoPrecioLogica {
struct Aviso {
    QString texto;
    QString control;
};
// The checks of "Consultar", in their order.
std::optional<Aviso> Revisar(const std::optional<QDate>& inicial, const std::optional<QDate>& final_);
db::Statement Sentencia(const QDate& inicial, const QDate& final_);
}  // namespace frmCon_HistoricoPrecioLogica

// "Consulta de Precios Modificados" (VO6): the price changes recorded between two dates. Only reads.
class frmCon_HistoricoPrecio : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCon_HistoricoPrecio(const shell::ArgumentosVentana& argumentos = {});
    void Consultar();

private:
    ui::CajaFecha* fInicial_;
    ui::CajaFecha* fFinal_;
    ui::Grilla* vsData_;
};
