INSERT INTO sysdata (idcliente, idagencia, nomcorp, eservicio, iva, moneda_venta, logo_index, dir1, dir2, tel, fax, web,
                     idcentral, xhttp, xftp, mail, nit, concentral, kqver)
VALUES (1, 'gt', 'DISTRIBUIDORA MORAVEL, S.A.', 'http://127.0.0.1:18080/gface', 12, 'Q.', 1,
        '12 CALLE 4-55 ZONA 9', 'GUATEMALA, GUATEMALA', '2222-3344', '2222-3345', 'www.moravel.com.gt',
        '01', 'http://127.0.0.1:18081/docs', 'ftp://127.0.0.1:18021', 'ventas@moravel.com.gt', '1234567-8', NULL, '1.0.3.495');

INSERT INTO parametros (parametro, valor, descripcion) VALUES
    ('SAP', 'N', 'Refacturacion por SAP'),
    ('ConVer', '1', 'Version de la consulta de articulos'),
    ('corpNIT', '12345678', 'NIT de la empresa ante el certificador');

INSERT INTO usuarios (idusuario, nombre, clave, idusuariocrea) VALUES
    ('admin', 'ADMINISTRADOR DEL SISTEMA', hash_clave('admin'), 'sys');
