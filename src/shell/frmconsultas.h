#pragma once
#include "ui/consulta.h"

#include <optional>

class QLineEdit;
class QTreeWidget;

// The fixed-target look-up's kinds: each names its list and the window and controls it fills.
namespace frmConsultasLogica {

struct Tipo {
    QString caption;
    QList<ui::Columna> columnas;
    QString procedimiento, selector;
    QString ventana;        // the caller, re-enabled on closing
    QString codigoEn;       // control that receives the code (its Tag when `codigoEnTag`)
    QString nombreEn;       // control that receives the name ("" = none)
    bool codigoEnTag = false;
    bool dobleClicElige = false;
};

std::optional<Tipo> tipo(int numero);

}  // namespace frmConsultasLogica

// The look-up of the report filters and telemarketing windows: the kind alone says where the chosen
// row goes.
class frmConsultas : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit frmConsultas(ui::ProtocoloConsulta protocolo);
    static frmConsultas* Mostrar(ui::ProtocoloConsulta protocolo);

    void Buscar();
    void Elegir();

private:
    ui::ProtocoloConsulta p_;
    std::optional<frmConsultasLogica::Tipo> tipo_;
    QLineEdit* consulta_;
    QTreeWidget* lvData_;
};
