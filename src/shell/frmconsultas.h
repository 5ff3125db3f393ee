#pragma once
#include "ui/consulta.h"

#include <optional>

class QLineEdit;
class QTreeWidget;

// The kinds of the report filters' and telemarketing windows' look-up: what each lists.
namespace frmConsultasLogica {

struct Tipo {
    QString caption;
    QList<ui::Columna> columnas;
    QString procedimiento, selector;
    bool dobleClicElige = false;
};

std::optional<Tipo> tipo(int numero);

}  // namespace frmConsultasLogica

// The look-up of the report filters and telemarketing windows. The chosen code goes into the
// request's first target (into its Tag, with the name as its text, for the style "TAG") and the name
// into its second target when the caller gave one.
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
