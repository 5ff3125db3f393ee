#pragma once
#include "ui/consulta.h"

#include <optional>

class QLineEdit;
class QTreeWidget;

// The multi-purpose picker's callers: which list each sees and what choosing does for it.
namespace ListasPreciosCliNewLogica {

enum class Familia { Clientes, Articulos, Vendedores };

struct Llamador {
    Familia familia;
    QString ventana;            // the opener, re-enabled on closing
    QString codigoEn, nombreEn; // controls written directly ("" = none)
    // A binding statement instead: procedure selector, the code's parameter and the opener's label
    // holding the list's (or classification's) number, and that number's parameter.
    QString procedimiento, selector, parametroCodigo, etiquetaNumero, parametroNumero;
    QString focoEn;             // control of the opener that gets the focus back
};

std::optional<Llamador> llamador(int modo);
QString caption(Familia f);
QList<ui::Columna> columnas(Familia f);
db::Statement sentencia(Familia f, const QString& consulta);

}  // namespace ListasPreciosCliNewLogica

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
