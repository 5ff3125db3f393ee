#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The header of a price list ("Listados de Precios"): new (ArgumentosVentana::nuevo) or the list
// whose number the catalog states as "IdListaPrecios". A save reloads the catalog that opened it.
class frmCat_ListasPreciosData : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosData(const shell::ArgumentosVentana& argumentos = {});

    void Grabar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void construir();
    void cargar();

    QPointer<QWidget> catalogo_;
    bool nuevo_;
    qint64 id_ = 0;
    bool cargado_ = false;
    QLineEdit* IdListaPrecios_ = nullptr;
    QLineEdit* Descripcion_ = nullptr;
    QComboBox* IdMoneda_ = nullptr;
    QCheckBox* chkActiva_ = nullptr;
    QCheckBox* chkTodos_ = nullptr;
    QCheckBox* chkOnLine_ = nullptr;
    QCheckBox* chkIVA_ = nullptr;
    QLabel* lGenerado_ = nullptr;
    QLabel* lModificado_ = nullptr;
};
