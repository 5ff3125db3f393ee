#pragma once
#include "ui/consulta.h"

#include <optional>

class QLineEdit;
class QTreeWidget;

// The multi-purpose picker's caller ids: which list each sees and, for the four that bind the chosen
// customer or article to a price list or a classification, the binding statement.
namespace ListasPreciosCliNewLogica {

enum class Familia { Clientes, Articulos, Vendedores };

struct Llamador {
    Familia familia;
    // The binding: procedure and selector, the code's parameter and the number's parameter; the
    // number is the text of the request's label target (the opener's list or classification number).
    QString procedimiento = {}, selector = {}, parametroCodigo = {}, parametroNumero = {};
};

std::optional<Llamador> llamador(int modo);
QString caption(Familia f);
QList<ui::Columna> columnas(Familia f);
db::Statement sentencia(Familia f, const QString& consulta);

}  // namespace ListasPreciosCliNewLogica

// Choosing runs the caller id's binding, if any, then writes the code into the request's first target
// and the name into its second, when the caller gave them.
class frmCat_ListasPreciosCliNew : public ui::VentanaConsulta {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosCliNew(ui::ProtocoloConsulta protocolo);
    static frmCat_ListasPreciosCliNew* Mostrar(ui::ProtocoloConsulta protocolo);

    void Buscar();
    void Elegir();

protected:
    void activar() override;

private:
    ui::ProtocoloConsulta p_;
    std::optional<ListasPreciosCliNewLogica::Llamador> llamador_;
    QLineEdit* cConsulta_;
    QTreeWidget* lvData_;
    bool buscado_ = false;
};
