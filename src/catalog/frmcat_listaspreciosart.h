#pragma once
#include "catalog/frmcat_listaspreciosart_logica.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <vector>

class QLabel;
class QLineEdit;
class QToolBar;

namespace ui {
class Grilla;
}

// "Articulos en lista de precios": the presentations of one system list (the catalog states
// "IDListaPrecios", "Descripcion" and "IdMoneda"), their price line editor, regeneration of the
// general list, and the price template exported and imported back.
class frmCat_ListasPreciosArt : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosArt(const shell::ArgumentosVentana& argumentos = {});

    // Empties the grid and reads the list with the search box's text.
    void Cargar();
    // A toolbar button by its key ("N", "E", "Exp", "Imp", "S").
    void tbMenu_ButtonClick(const QString& clave);
    // Opens the price line editor on a data row.
    void EditarFila(int fila);

protected:
    void alReactivar() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construir();
    void agregar();
    void eliminar();
    void exportar();
    void importar();
    void pintar(int fila, const frmCat_ListasPreciosArtLogica::Linea& l);

    QString idLista_, descripcion_, moneda_;
    bool mostrada_ = false;
    bool conCostos_ = true;
    QLabel* IDListaPrecios_ = nullptr;
    QLineEdit* cConsulta_ = nullptr;
    ui::Grilla* vsData_ = nullptr;
    QToolBar* tbMenu_ = nullptr;
};
