#pragma once
#include "ui/consulta.h"

#include <functional>
#include <optional>

class QLineEdit;
class QTreeWidget;

// The kinds of the general look-up: what each lists and how.
namespace zConsultasLogica {

struct Tipo {
    QString caption;
    QList<ui::Columna> columnas;
    bool llenarAlAbrir = false;
    int puntos = 0;   // list font size, 0 = the window's
    std::function<db::Statement(const QString& consulta)> sentencia;
};

std::optional<Tipo> tipo(int numero);
// The text the kind searches for: kind 31 wraps it in "%" unless one of its comma parts is "%".
QString textoBusqueda(int numero, const QString& texto);

}  // namespace zConsultasLogica

// The general look-up window: lists what the request's kind names, writes the chosen row back by
// the request's return style and re-enables the caller on every closing path.
class zConsultas : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit zConsultas(ui::ProtocoloConsulta protocolo);
    // Opens a look-up for the request's caller.
    static zConsultas* Mostrar(ui::ProtocoloConsulta protocolo);

    void Buscar();
    // Writes the selected row back by style and closes; stays open when the list is empty or the
    // style's statement was refused.
    void Elegir();

protected:
    void activar() override;

private:
    bool escribirRetorno(const QStringList& fila);

    ui::ProtocoloConsulta p_;
    std::optional<zConsultasLogica::Tipo> tipo_;
    QLineEdit* consulta_;
    QTreeWidget* lvData_;
    bool abierta_ = false;
};
