#pragma once
#include "catalog/frmcat_listaspreciosart_logica.h"
#include "ui/ventana.h"

#include <vector>

class QLabel;
class QLineEdit;
class QToolBar;

namespace ui {
class Grilla;
}

// "Articulos en lista de precios": the presentations of one system list, their price line editor,
// regeneration of the general list, and the price template exported and imported back.
class frmCat_ListasPreciosArt : public ui::Ventana {
    Q_OBJECT
public:
    struct Apertura {
        QString idListaPrecios;
        QString descripcion;
        QString moneda;
    };
    static frmCat_ListasPreciosArt* Abrir(QWidget* origen, const Apertura& apertura);
    explicit frmCat_ListasPreciosArt(const Apertura& apertura);

    // Empties the grid and reads the list with the search box's text.
    void Cargar();
    // A toolbar button by its key ("N", "E", "Exp", "Imp", "S").
    void tbMenu_ButtonClick(const QString& clave);
    // Opens the price line editor on a data row.
    void EditarFila(int fila);

protected:
    void alAbrir() override;
    void alReactivar() override;

private:
    void construir();
    void agregar();
    void eliminar();
    void exportar();
    void importar();
    void pintar(int fila, const frmCat_ListasPreciosArtLogica::Linea& l);

    QString idLista_, descripcion_, moneda_;
    bool conCostos_ = true;
    QLabel* IDListaPrecios_ = nullptr;
    QLineEdit* cConsulta_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    QToolBar* tbMenu_ = nullptr;
};
