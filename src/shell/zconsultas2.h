#pragma once
#include "ui/consulta.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QTableWidget;

// The kinds of the grid look-up.
namespace zConsultas2Logica {

struct Tipo {
    QStringList titulos;
    QStringList campos;
    // The base statement; the window adds @Consulta = the search text.
    std::function<db::Statement(const QString& param1)> sentencia;
};

std::optional<Tipo> tipo(int numero);
// Styles after which the focus goes back to the first target rather than to the caller.
bool enfocaDestino(const QString& estilo);

}  // namespace zConsultas2Logica

// The grid look-up: like the general one, but it sends the search text to every kind, takes an
// extra input in `Param1`, and two of its styles ask for a number and save it with the chosen row.
class zConsultas2 : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit zConsultas2(ui::ProtocoloConsulta protocolo);
    static zConsultas2* Mostrar(ui::ProtocoloConsulta protocolo);

    void Buscar();
    void Elegir();

protected:
    void activar() override;

private:
    bool escribirRetorno(int fila);
    QString celda(int fila, int columna) const;

    ui::ProtocoloConsulta p_;
    std::optional<zConsultas2Logica::Tipo> tipo_;
    QLineEdit* consulta_;
    QTableWidget* vsData_;
    QLabel* param1_;
};
