#pragma once
#include "ui/consulta.h"

#include <optional>

class QTreeWidget;

// The range picker's kinds: one user or seller for a from/to range of a report filter.
namespace frmBusquedasLogica {

struct Tipo {
    QString caption;
    QList<ui::Columna> columnas;
    QString procedimiento, selector;
};

std::optional<Tipo> tipo(int numero);

}  // namespace frmBusquedasLogica

// The chosen code goes into the request's first target and its name into the second.
class frmBusquedas : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit frmBusquedas(ui::ProtocoloConsulta protocolo);
    static frmBusquedas* Mostrar(ui::ProtocoloConsulta protocolo);

    void Elegir();

protected:
    void activar() override;

private:
    ui::ProtocoloConsulta p_;
    std::optional<frmBusquedasLogica::Tipo> tipo_;
    QTreeWidget* lvData_;
    bool llena_ = false;
};
