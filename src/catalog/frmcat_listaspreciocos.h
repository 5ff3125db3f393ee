#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

class QLabel;
class QLineEdit;

// "Modificacion Manual de Costo": the cost of the presentation of one price line (the line's key is
// the Tag the editor states; the article, description and presentation come as values of those names).
class frmCat_ListasPreciosCos : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosCos(const shell::ArgumentosVentana& argumentos = {});

    void Grabar();

protected:
    void showEvent(QShowEvent* e) override;
    void alReactivar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir(const shell::ArgumentosVentana& a);
    void cargar();

    bool mostrada_ = false;
    qint64 idPresentacion_ = 0;
    QLabel* lWarn_ = nullptr;
    QLineEdit* Costo_ = nullptr;
};

namespace frmCat_ListasPreciosCosLogica {
// How the cost box shows a cost: "##,##0.00000".
QString Mostrar(const QString& tecleado);
}
