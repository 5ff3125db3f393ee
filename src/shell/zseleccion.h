#pragma once
#include "ui/consulta.h"

#include <optional>

class QTreeWidget;

// The check-list's kinds.
namespace zSeleccionLogica {

struct Tipo {
    QString caption;
    QStringList titulos;
    QString campoCodigo, campoDescripcion;
    db::Statement sentencia;
};

std::optional<Tipo> tipo(int numero);

}  // namespace zSeleccionLogica

// Ticks several codes and hands them back as a selection list in the Tag of the caller's button.
class zSeleccion : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit zSeleccion(ui::ProtocoloConsulta protocolo);
    // The caller stays enabled while the list is open.
    static zSeleccion* Mostrar(ui::ProtocoloConsulta protocolo);

    void MarcarTodas(bool marcar);
    QString Seleccion() const;

protected:
    void activar() override;
    void closeEvent(QCloseEvent* e) override;

private:
    ui::ProtocoloConsulta p_;
    std::optional<zSeleccionLogica::Tipo> tipo_;
    QTreeWidget* lvData_;
};
