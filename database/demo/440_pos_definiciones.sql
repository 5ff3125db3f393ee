-- POS definitions: the counter terminal's retail definition, and a standard and an advanced one with no
-- terminal yet.
INSERT INTO pos_definiciones (descripcion, tipo, negativos, aumento, serie, idbodega, idusuariocrea)
VALUES ('MOSTRADOR RETAIL CENTRAL', 'R', 'N', 0, 'POS', '02', 'admin'),
       ('MOSTRADOR ESTANDAR CENTRAL', 'E', 'N', 0, 'POS', '02', 'admin'),
       ('MOSTRADOR AVANZADO CENTRAL', 'A', 'N', 5, 'POS', '02', 'admin');
UPDATE ventas_pos v SET iddefinicion = d.idpos, idusuariocrea = 'admin', fechacrea = localtimestamp(0)
  FROM pos_definiciones d WHERE d.descripcion = 'MOSTRADOR RETAIL CENTRAL' AND v.iddefinicion IS NULL;
