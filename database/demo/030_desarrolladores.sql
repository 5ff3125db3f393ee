-- The logins that see the developers' aids (statement viewer, test button, logo gestures). The program
-- names none itself: without this key nobody is a developer.
INSERT INTO parametros (parametro, valor, descripcion)
VALUES ('Desarrolladores', 'admin', 'Usuarios con las ayudas de desarrollo, separados por comas')
ON CONFLICT (parametro) DO NOTHING;
